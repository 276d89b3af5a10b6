#pragma once

#include <cstdint>
#include <filesystem>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "Engine/Backends/Desktop/DrawList.h"
#include "Engine/Backends/Desktop/DrawListBuilder.h"
#include "Engine/Core/Math/Color.h"

struct SDL_Renderer;
struct SDL_Surface;
struct SDL_Texture;
typedef struct _TTF_Font TTF_Font;

namespace engine::desktop {

// The pixels of one drawn frame, RGBA, rows from the top.
struct FramePixels {
    int Width = 0;
    int Height = 0;
    std::vector<Color32> Pixels;

    bool Empty() const { return Pixels.empty(); }
    // Transparent black outside the frame.
    Color32 At(int x, int y) const;
};

// Draws draw lists with an SDL renderer: images loaded from the resource root with SDL2_image (once each;
// one that can't be loaded is logged once and its sprites draw as their shapes), texts with SDL2_ttf in the
// font of the settings (missing: logged once, texts draw as boxes).
class SdlRenderer final : public IImageCatalog {
public:
    SdlRenderer(SDL_Renderer* renderer, std::string fontPath);
    ~SdlRenderer() override;
    SdlRenderer(const SdlRenderer&) = delete;
    SdlRenderer& operator=(const SdlRenderer&) = delete;

    bool HasImage(const std::string& path) override;

    // Clears and draws the list into the renderer's target (not presented).
    void Draw(const DrawList& list);
    // What the target holds now; empty when it can't be read (logged).
    FramePixels ReadPixels() const;

    bool HasFont();

private:
    struct Image {
        SDL_Surface* Surface = nullptr;
        SDL_Texture* Forms[3] = {nullptr, nullptr, nullptr};
        int Width = 0;
        int Height = 0;
    };
    struct CachedText {
        SDL_Texture* Texture = nullptr;
        int Width = 0;
        int Height = 0;
        uint64_t LastUsed = 0;
    };

    Image* FindImage(const std::string& path);
    SDL_Texture* TextureOf(Image& image, ImageForm form);
    void DrawTriangles(const DrawCommand& command);
    void DrawText(const DrawCommand& command);
    void DrawBoxes(const DrawCommand& command);
    TTF_Font* FontOfSize(int pixels);
    CachedText* TextTexture(const std::string& text, int pixels);
    void DropUnusedTexts();
    void LogOnce(const std::string& key, const std::string& message);

    SDL_Renderer* _renderer;
    std::string _fontPath;
    bool _fontFailed = false;
    std::map<std::string, Image, std::less<>> _images;
    std::map<int, TTF_Font*> _fonts;
    std::map<std::pair<std::string, int>, CachedText> _texts;
    std::set<std::string, std::less<>> _logged;
    uint64_t _frame = 0;
};

}  // namespace engine::desktop

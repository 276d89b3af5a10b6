/*
 * Draws a DrawList through SDL, creating the textures it needs on first use and keeping them for
 * later frames. Draw clears the target, then sends each command in list order to DrawText or
 * DrawTriangles under that command's clip. Images go from file to surface to one texture per form,
 * and stay until the renderer is destroyed. Texts are rendered per string and pixel size, stamped
 * with the frame counter and dropped after a spell without use. Failed image and font loads are
 * remembered, so they are neither retried nor logged again.
 */
#include "Engine/Backends/Desktop/SdlRenderer.h"

#include <algorithm>
#include <cmath>
#include <exception>

#include <SDL.h>
#include <SDL_image.h>
#include <SDL_ttf.h>
#include <fmt/format.h>

#include "Engine/Backends/Desktop/MaterialLook.h"
#include "Engine/Core/Log.h"
#include "Engine/Resources/ResourcePath.h"
#include "Engine/Resources/Resources.h"

namespace engine::desktop {

namespace {

// Text textures not used for this many frames are let go.
constexpr uint64_t TextKeepFrames = 120;
// Font sizes are kept within this range of pixels.
constexpr int MinFontPixels = 1;
constexpr int MaxFontPixels = 512;

uint8_t Byte(float channel) {
    // A NaN or infinite channel becomes 0, since converting it to an integer would have no defined
    // result. Others are clamped and rounded: 0.5 gives 128.
    float c = std::isfinite(channel) ? std::clamp(channel, 0.0f, 1.0f) : 0.0f;
    return static_cast<uint8_t>(std::lround(c * 255.0f));
}

SDL_Color ToSdl(Color c) {
    return {Byte(c.r), Byte(c.g), Byte(c.b), Byte(c.a)};
}

SDL_BlendMode ToSdl(BlendMode blend) {
    return blend == BlendMode::Additive ? SDL_BLENDMODE_ADD : SDL_BLENDMODE_BLEND;
}

void ApplyClip(SDL_Renderer* renderer, const std::optional<WindowRect>& clip) {
    if (!clip) {
        SDL_RenderSetClipRect(renderer, nullptr);
        return;
    }
    // Rounds outwards, so pixels the clip only partly covers stay visible: a span from 10.4 to
    // 20.2 becomes 10 to 21, 11 pixels wide.
    int left = static_cast<int>(std::floor(clip->X));
    int top = static_cast<int>(std::floor(clip->Y));
    int right = static_cast<int>(std::ceil(clip->Right()));
    int bottom = static_cast<int>(std::ceil(clip->Bottom()));
    // An empty clip would mean no clip to SDL: a rectangle of no pixels off the target hides everything.
    SDL_Rect rect{left, top, std::max(right - left, 0), std::max(bottom - top, 0)};
    if (rect.w == 0 || rect.h == 0) {
        rect = {-2, -2, 1, 1};
    }
    SDL_RenderSetClipRect(renderer, &rect);
}

// A copy of the picture in one of its derived forms.
SDL_Surface* DerivedForm(SDL_Surface* source, ImageForm form) {
    // RGBA32 puts the bytes in the order r, g, b, a on any platform, which the loop below relies
    // on. The source keeps its own pixels, so other forms can still be made from it.
    SDL_Surface* copy = SDL_ConvertSurfaceFormat(source, SDL_PIXELFORMAT_RGBA32, 0);
    if (!copy) {
        return nullptr;
    }
    SDL_LockSurface(copy);
    for (int y = 0; y < copy->h; ++y) {
        // Rows are stepped by pitch, which may be larger than 4 * w when the surface pads them.
        auto* row = static_cast<uint8_t*>(copy->pixels) + static_cast<ptrdiff_t>(y) * copy->pitch;
        for (int x = 0; x < copy->w; ++x) {
            uint8_t* p = row + 4 * x;
            // Both forms rewrite only the three colour bytes. Alpha in p[3] stays, so the picture
            // keeps its outline and soft edges.
            if (form == ImageForm::Silhouette) {
                p[0] = p[1] = p[2] = 255;
            } else {
                float grey = Luminance({p[0] / 255.0f, p[1] / 255.0f, p[2] / 255.0f, 1});
                p[0] = p[1] = p[2] = Byte(grey);
            }
        }
    }
    SDL_UnlockSurface(copy);
    return copy;
}

}  // namespace

Color32 FramePixels::At(int x, int y) const {
    if (x < 0 || y < 0 || x >= Width || y >= Height) {
        return Color32{0, 0, 0, 0};
    }
    return Pixels[static_cast<size_t>(y) * static_cast<size_t>(Width) + static_cast<size_t>(x)];
}

SdlRenderer::SdlRenderer(SDL_Renderer* renderer, std::string fontPath)
    : _renderer(renderer), _fontPath(std::move(fontPath)) {}

// Has to run while the SDL renderer still exists and before SDL_ttf shuts down, because textures
// and fonts are released through them. The renderer itself is not destroyed here.
SdlRenderer::~SdlRenderer() {
    for (auto& [path, image] : _images) {
        for (SDL_Texture* texture : image.Forms) {
            if (texture) {
                SDL_DestroyTexture(texture);
            }
        }
        if (image.Surface) {
            SDL_FreeSurface(image.Surface);
        }
    }
    for (auto& [key, text] : _texts) {
        SDL_DestroyTexture(text.Texture);
    }
    for (auto& [size, font] : _fonts) {
        TTF_CloseFont(font);
    }
}

void SdlRenderer::LogOnce(const std::string& key, const std::string& message) {
    // insert reports true only for a new key, so repeats of the same key stay silent.
    if (_logged.insert(key).second) {
        Log::Warning(message);
    }
}

SdlRenderer::Image* SdlRenderer::FindImage(const std::string& path) {
    auto it = _images.find(path);
    if (it != _images.end()) {
        // An entry without a surface records an earlier failure; it answers nullptr without
        // touching the disk again.
        return it->second.Surface ? &it->second : nullptr;
    }
    // The entry is created before loading, so a failure leaves its mark too. Map nodes don't move,
    // so the pointer returned stays valid as other images are added.
    Image& image = _images[path];
    std::string reason;
    try {
        std::filesystem::path file = ResourcePath::Resolve(Resources::Root(), path, "");
        SDL_Surface* loaded = IMG_Load(file.string().c_str());
        if (loaded) {
            // Every image is brought to one pixel format, whatever its file held, and the loaded
            // surface is freed whether or not the conversion worked.
            image.Surface = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
            SDL_FreeSurface(loaded);
        }
        if (!image.Surface) {
            reason = SDL_GetError();
        }
    } catch (const std::exception& e) {
        reason = e.what();
    }
    if (!image.Surface) {
        LogOnce("image:" + path, fmt::format("Image '{}' can't be loaded ({}); its sprites draw as their shapes",
                                             ResourcePath::Printable(path), reason));
        return nullptr;
    }
    image.Width = image.Surface->w;
    image.Height = image.Surface->h;
    return &image;
}

bool SdlRenderer::HasImage(const std::string& path) {
    return FindImage(path) != nullptr;
}

SDL_Texture* SdlRenderer::TextureOf(Image& image, ImageForm form) {
    auto index = static_cast<size_t>(form);
    // The form's value is the slot in Forms, so ImageForm must not grow past the array's three
    // entries. A texture that couldn't be created leaves its slot null and is tried again on the
    // next call.
    if (!image.Forms[index]) {
        SDL_Surface* surface = form == ImageForm::AsIs ? image.Surface : DerivedForm(image.Surface, form);
        if (surface) {
            image.Forms[index] = SDL_CreateTextureFromSurface(_renderer, surface);
            // The plain form borrows the image's own surface, which must survive for the other
            // forms; only a derived copy is freed.
            if (surface != image.Surface) {
                SDL_FreeSurface(surface);
            }
        }
    }
    return image.Forms[index];
}

bool SdlRenderer::HasFont() {
    // Any size would do as a probe. The font opened stays in _fonts, and a failure settles the
    // answer for later calls.
    return FontOfSize(16) != nullptr;
}

TTF_Font* SdlRenderer::FontOfSize(int pixels) {
    // One failure at any size turns text off for good: later calls return here and texts fall back
    // to boxes.
    if (_fontFailed) {
        return nullptr;
    }
    // Clamped before the lookup, so sizes outside the range share the entry at its limit.
    pixels = std::clamp(pixels, MinFontPixels, MaxFontPixels);
    if (auto it = _fonts.find(pixels); it != _fonts.end()) {
        return it->second;
    }
    std::string file = _fontPath;
    try {
        // An absolute path is used as it stands; a relative one is resolved under the resource
        // root.
        if (!std::filesystem::path(file).is_absolute()) {
            file = ResourcePath::Resolve(Resources::Root(), _fontPath, "").string();
        }
    } catch (const std::exception& e) {
        _fontFailed = true;
        Log::Warning(fmt::format("Font '{}' can't be used ({}); texts draw as boxes",
                                 ResourcePath::Printable(_fontPath), e.what()));
        return nullptr;
    }
    TTF_Font* font = TTF_OpenFont(file.c_str(), pixels);
    if (!font) {
        _fontFailed = true;
        Log::Warning(fmt::format("Font '{}' can't be opened ({}); texts draw as boxes",
                                 ResourcePath::Printable(_fontPath), TTF_GetError()));
        return nullptr;
    }
    _fonts[pixels] = font;
    return font;
}

SdlRenderer::CachedText* SdlRenderer::TextTexture(const std::string& text, int pixels) {
    auto key = std::make_pair(text, pixels);
    if (auto it = _texts.find(key); it != _texts.end()) {
        // Stamping on each use is what keeps the texture out of DropUnusedTexts.
        it->second.LastUsed = _frame;
        return &it->second;
    }
    TTF_Font* font = FontOfSize(pixels);
    if (!font) {
        return nullptr;
    }
    // Rendered in white because DrawText tints the texture by multiplication, so one texture
    // serves a text in any colour.
    SDL_Surface* surface = TTF_RenderUTF8_Blended(font, text.c_str(), SDL_Color{255, 255, 255, 255});
    if (!surface) {
        LogOnce("text:" + text, fmt::format("Text \"{}\" can't be drawn: {}", text, TTF_GetError()));
        return nullptr;
    }
    CachedText cached{SDL_CreateTextureFromSurface(_renderer, surface), surface->w, surface->h, _frame};
    SDL_FreeSurface(surface);
    if (!cached.Texture) {
        return nullptr;
    }
    return &(_texts[key] = cached);
}

void SdlRenderer::DropUnusedTexts() {
    std::erase_if(_texts, [this](auto& entry) {
        // A text last used in frame 10 survives through frame 130 and is destroyed in frame 131.
        // Stamps never run ahead of _frame, so the unsigned difference can't wrap.
        if (_frame - entry.second.LastUsed <= TextKeepFrames) {
            return false;
        }
        SDL_DestroyTexture(entry.second.Texture);
        return true;
    });
}

void SdlRenderer::DrawTriangles(const DrawCommand& command) {
    SDL_Texture* texture = nullptr;
    // Without an image the geometry has no texture; the size of 1 merely keeps the division below
    // defined.
    float width = 1;
    float height = 1;
    if (!command.Image.empty()) {
        Image* image = FindImage(command.Image);
        texture = image ? TextureOf(*image, command.Form) : nullptr;
        // An image that gives no texture draws nothing here. HasImage lets callers find out
        // beforehand whether the file loads.
        if (!texture) {
            return;
        }
        width = static_cast<float>(image->Width);
        height = static_cast<float>(image->Height);
        SDL_SetTextureBlendMode(texture, ToSdl(command.Blend));
    }
    // SDL blends textured geometry by the texture's mode and untextured geometry by the
    // renderer's, so both are set.
    SDL_SetRenderDrawBlendMode(_renderer, ToSdl(command.Blend));
    std::vector<SDL_Vertex> vertices;
    vertices.reserve(command.Vertices.size());
    // The vertical coordinate is flipped: in an image 64 pixels high, pixel 16 from the bottom
    // becomes 1 - 16/64 = 0.75.
    for (const DrawVertex& v : command.Vertices) {
        // Image pixels count from the lower left corner; SDL's texture coordinates from the top left.
        vertices.push_back({{v.Position.x, v.Position.y}, ToSdl(v.Tint),
                            {v.ImagePixel.x / width, 1.0f - v.ImagePixel.y / height}});
    }
    SDL_RenderGeometry(_renderer, texture, vertices.data(), static_cast<int>(vertices.size()),
                       command.Indices.data(), static_cast<int>(command.Indices.size()));
}

void SdlRenderer::DrawBoxes(const DrawCommand& command) {
    SDL_Color c = ToSdl(command.Tint);
    SDL_SetRenderDrawBlendMode(_renderer, SDL_BLENDMODE_BLEND);
    SDL_SetRenderDrawColor(_renderer, c.r, c.g, c.b, c.a);
    // Each glyph becomes an outline: a box of 10 by 20 has an inset of 1 and is drawn 8 by 18.
    for (const WindowRect& glyph : command.Text.Glyphs) {
        // A little inside its box, so that neighbours stay apart.
        float inset = std::min(glyph.Width, glyph.Height) * 0.1f;
        SDL_FRect r{glyph.X + inset, glyph.Y + inset, glyph.Width - 2 * inset, glyph.Height - 2 * inset};
        SDL_RenderDrawRectF(_renderer, &r);
    }
}

void SdlRenderer::DrawText(const DrawCommand& command) {
    const TextRun& run = command.Text;
    // A size of 20.4 picks the font at 20 pixels, and the texture is then stretched by 1.02 to
    // make up the difference.
    int pixels = std::clamp(static_cast<int>(std::lround(run.PixelSize)), MinFontPixels, MaxFontPixels);
    CachedText* text = run.Text.empty() ? nullptr : TextTexture(run.Text, pixels);
    // Boxes stand in for an empty string, a font that can't be used and a text that failed to
    // render.
    if (!text) {
        DrawBoxes(command);
        return;
    }
    // The font's size is a whole number of pixels; the laid out size may be a fraction off it.
    float scale = run.PixelSize / static_cast<float>(pixels);
    float w = static_cast<float>(text->Width) * scale;
    float h = static_cast<float>(text->Height) * scale;
    // Wider than the room the interface gave it: squeezed into it; narrower: placed as the label aligns.
    if (w > run.Box.Width) {
        w = run.Box.Width;
    }
    // Align shares out the spare width: a text 60 wide in a box of 100 starts 0, 20 or 40 in for
    // an Align of 0, 0.5 or 1. Vertically it is centred, and squeezing the width leaves the height
    // alone.
    SDL_FRect target{run.Box.X + (run.Box.Width - w) * run.Align, run.Box.Y + (run.Box.Height - h) * 0.5f, w, h};
    SDL_Color c = ToSdl(command.Tint);
    SDL_SetTextureColorMod(text->Texture, c.r, c.g, c.b);
    SDL_SetTextureAlphaMod(text->Texture, c.a);
    SDL_SetTextureBlendMode(text->Texture, SDL_BLENDMODE_BLEND);
    SDL_RenderCopyF(_renderer, text->Texture, nullptr, &target);
}

void SdlRenderer::Draw(const DrawList& list) {
    // Advanced before drawing, so that texts used now carry this frame's number when the unused
    // ones are dropped at the end.
    ++_frame;
    SDL_RenderSetClipRect(_renderer, nullptr);
    SDL_Color background = ToSdl(list.Background);
    SDL_SetRenderDrawBlendMode(_renderer, SDL_BLENDMODE_NONE);
    SDL_SetRenderDrawColor(_renderer, background.r, background.g, background.b, 255);
    SDL_RenderClear(_renderer);
    // List order is paint order: later commands cover earlier ones.
    for (const DrawCommand& command : list.Commands) {
        ApplyClip(_renderer, command.Clip);
        if (command.What == DrawCommand::Kind::Text) {
            DrawText(command);
        } else {
            DrawTriangles(command);
        }
    }
    SDL_RenderSetClipRect(_renderer, nullptr);
    DropUnusedTexts();
}

// Call it after Draw and before presenting, as SDL leaves the target's contents undefined after a
// present.
FramePixels SdlRenderer::ReadPixels() const {
    FramePixels frame;
    int w = 0;
    int h = 0;
    if (SDL_GetRendererOutputSize(_renderer, &w, &h) != 0 || w <= 0 || h <= 0) {
        Log::Error(fmt::format("The window's pixels can't be read: {}", SDL_GetError()));
        return frame;
    }
    std::vector<Color32> pixels(static_cast<size_t>(w) * static_cast<size_t>(h));
    // The row length of w * 4 means rows follow each other without padding, which relies on
    // Color32 being four bytes in r, g, b, a order.
    if (SDL_RenderReadPixels(_renderer, nullptr, SDL_PIXELFORMAT_RGBA32, pixels.data(), w * 4) != 0) {
        Log::Error(fmt::format("The window's pixels can't be read: {}", SDL_GetError()));
        return frame;
    }
    // The frame is filled in only once the read has worked, so a failure gives an empty one.
    frame.Width = w;
    frame.Height = h;
    frame.Pixels = std::move(pixels);
    return frame;
}

}  // namespace engine::desktop

#include "Engine/Navigation/NavigationCrowd.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "Engine/Core/StaticReset.h"
#include "Engine/Navigation/Navigation.h"
#include "Engine/Navigation/NavigationAgent.h"
#include "Engine/Application/FrameStageHook.h"
#include "Engine/Scene/Transform.h"
#include "Engine/Time/Time.h"

namespace engine {

namespace {

// Agents start to steer away from each other this far (times the larger radius) before they touch.
constexpr double SeparationReach = 0.5;
// Overlaps are pushed apart this many times a step.
constexpr int Pushes = 2;
// An agent looks ahead along its path (sight tests to its corners) every this many steps, agents in turn.
constexpr uint64_t LookEvery = 4;
// Share of a push taken by an agent standing still, against 1 for one walking.
constexpr double StandingWeight = 0.25;

// An agent's state for one step, in the grid's cells and seconds; small, so that the step walks it quickly.
struct Mover {
    NavigationAgent* Agent;
    GridPoint Point;
    // The end of its path, when heading for it.
    GridPoint End;
    float VelocityU;
    float VelocityV;
    // The velocity its path asks for.
    float DesiredU;
    float DesiredV;
    // Steering: the heading wanted, and the push of the agents around.
    float DirU;
    float DirV;
    float PushU;
    float PushV;
    float Radius;
    float Speed;
    float Acceleration;
    float Weight;
    int Cell;
    bool Walking;
    bool LastLeg;
    // Pushed off its line by other agents or by the surface.
    bool Displaced;
};

struct CrowdState {
    // In the order the agents were made; holes are null until compacted.
    std::vector<NavigationAgent*> Agents;
    size_t Holes = 0;
    // Reused from step to step.
    std::vector<Mover> Movers;
    std::vector<int> CellStart;
    std::vector<std::pair<int, int>> Pairs;
    std::vector<Mover> Sorted;
    uint64_t Steps = 0;
};

CrowdState& C() {
    static CrowdState state;
    return state;
}

FrameStageHook& Hook() {
    static FrameStageHook hook(FrameStage::Navigation, [] { NavigationCrowd::Step(Time::DeltaTime()); });
    return hook;
}

[[maybe_unused]] const bool Registered = StaticReset::Register("NavigationCrowd", [] { NavigationCrowd::Reset(); });

// The furthest the agent gets from `from` toward `to` without touching a blocked cell: straight, else
// sliding along one axis, else not at all.
GridPoint MoveOnSurface(const NavigationGrid& grid, GridPoint from, GridPoint to) {
    if (grid.Clear(from, to)) {
        return grid.Settle(to);
    }
    GridPoint alongU{to.u, from.v};
    GridPoint alongV{from.u, to.v};
    bool uFirst = std::fabs(to.u - from.u) >= std::fabs(to.v - from.v);
    const GridPoint& first = uFirst ? alongU : alongV;
    const GridPoint& second = uFirst ? alongV : alongU;
    if (grid.Clear(from, first)) {
        return grid.Settle(first);
    }
    if (grid.Clear(from, second)) {
        return grid.Settle(second);
    }
    return from;
}

class Hash {
public:
    Hash(const NavigationGrid& grid, std::vector<Mover>& movers, double cellSize)
        : _movers(movers), _size(cellSize) {
        _columns = std::max(1, static_cast<int>(std::ceil(grid.Columns() / _size)));
        _rows = std::max(1, static_cast<int>(std::ceil(grid.Rows() / _size)));
        auto& start = C().CellStart;
        start.assign(size_t(_columns) * size_t(_rows) + 1, 0);
        for (auto& m : _movers) {
            m.Cell = CellOf(m.Point);
            ++start[size_t(m.Cell) + 1];
        }
        for (size_t i = 1; i < start.size(); ++i) {
            start[i] += start[i - 1];
        }
        // The movers are put in cell order (agent order within a cell), so that neighbours lie close in
        // memory; the order is as fixed as the agents' own.
        auto& sorted = C().Sorted;
        sorted.resize(_movers.size());
        std::vector<int> fill(start.begin(), start.end() - 1);
        for (auto& m : _movers) {
            sorted[size_t(fill[size_t(m.Cell)]++)] = m;
        }
        _movers.swap(sorted);
    }

    // Calls f(i, j) once for every two movers in the same cell or in neighbouring cells, cell by cell in a
    // fixed order: each cell with itself, then with the four neighbours after it.
    template <class F>
    void ForEachNearPair(F&& f) const {
        const auto& start = C().CellStart;
        for (int cv = 0; cv < _rows; ++cv) {
            for (int cu = 0; cu < _columns; ++cu) {
                size_t c = size_t(cv) * size_t(_columns) + size_t(cu);
                int begin = start[c];
                int end = start[c + 1];
                for (int a = begin; a < end; ++a) {
                    for (int b = a + 1; b < end; ++b) {
                        f(a, b);
                    }
                }
                const int after[4][2] = {{cu + 1, cv}, {cu - 1, cv + 1}, {cu, cv + 1}, {cu + 1, cv + 1}};
                for (const auto& n : after) {
                    if (n[0] < 0 || n[0] >= _columns || n[1] >= _rows) {
                        continue;
                    }
                    size_t o = size_t(n[1]) * size_t(_columns) + size_t(n[0]);
                    for (int a = begin; a < end; ++a) {
                        for (int b = start[o]; b < start[o + 1]; ++b) {
                            f(a, b);
                        }
                    }
                }
            }
        }
    }

private:
    int CellOf(GridPoint p) const {
        int u = std::clamp(static_cast<int>(std::floor(p.u / _size)), 0, _columns - 1);
        int v = std::clamp(static_cast<int>(std::floor(p.v / _size)), 0, _rows - 1);
        return v * _columns + u;
    }

    std::vector<Mover>& _movers;
    double _size;
    int _columns = 1;
    int _rows = 1;
};

// Pairs of agents close enough to matter this step (lower index first, in a fixed order): near enough to
// steer apart now, or to overlap after both have moved.
void FindPairs(const std::vector<Mover>& movers, const Hash& hash, double slack, std::vector<std::pair<int, int>>& pairs) {
    pairs.clear();
    hash.ForEachNearPair([&](int i, int j) {
        const Mover& a = movers[size_t(i)];
        const Mover& b = movers[size_t(j)];
        double reach = a.Radius + b.Radius + std::max(a.Radius, b.Radius) * SeparationReach + slack;
        double du = b.Point.u - a.Point.u;
        double dv = b.Point.v - a.Point.v;
        if (du * du + dv * dv < reach * reach) {
            pairs.emplace_back(std::min(i, j), std::max(i, j));
        }
    });
}

// Whether b lies nearer to a than reach; then dist and the unit direction from a to b (a fixed direction
// when they stand on one point: along u, away from the lower index).
bool Near(const Mover& a, const Mover& b, double reach, bool lowerFirst, double& dist, double& nu, double& nv) {
    double du = b.Point.u - a.Point.u;
    double dv = b.Point.v - a.Point.v;
    double squared = du * du + dv * dv;
    if (squared >= reach * reach) {
        return false;
    }
    dist = std::sqrt(squared);
    nu = lowerFirst ? 1 : -1;
    nv = 0;
    if (dist > 1e-9) {
        nu = du / dist;
        nv = dv / dist;
    }
    return true;
}

// The push one agent feels from another close by: away from it, and aside when it stands ahead.
void Feel(Mover& m, const Mover& o, bool lowerFirst) {
    if (!m.Walking) {
        return;
    }
    double touch = m.Radius + o.Radius;
    double reach = touch + std::max(m.Radius, o.Radius) * SeparationReach;
    double dist;
    double nu;
    double nv;
    if (!Near(m, o, reach, lowerFirst, dist, nu, nv)) {
        return;
    }
    double w = std::min(2.0, (reach - dist) / std::max(reach - touch, 1e-9));
    double pushU = -nu * w * m.Speed;
    double pushV = -nv * w * m.Speed;
    double ahead = nu * m.DirU + nv * m.DirV;
    if (ahead > 0.3) {
        double side = m.DirU * nv - m.DirV * nu;
        double sign = side > 1e-6 ? -1 : (side < -1e-6 ? 1 : (lowerFirst ? 1 : -1));
        // The left of the heading is (-DirV, DirU).
        pushU += sign * -m.DirV * ahead * w * m.Speed;
        pushV += sign * m.DirU * ahead * w * m.Speed;
    }
    m.PushU += static_cast<float>(pushU);
    m.PushV += static_cast<float>(pushV);
}

void Steer(std::vector<Mover>& movers, const std::vector<std::pair<int, int>>& pairs, double dt) {
    for (Mover& m : movers) {
        double wanted = Length(m.DesiredU, m.DesiredV);
        m.DirU = wanted > 0 ? m.DesiredU / wanted : 0;
        m.DirV = wanted > 0 ? m.DesiredV / wanted : 0;
        m.PushU = 0;
        m.PushV = 0;
    }
    for (const auto& [i, j] : pairs) {
        Mover& a = movers[size_t(i)];
        Mover& b = movers[size_t(j)];
        Feel(a, b, true);
        Feel(b, a, false);
    }
    for (Mover& m : movers) {
        double targetU = 0;
        double targetV = 0;
        if (m.Walking) {
            targetU = m.DesiredU + m.PushU;
            targetV = m.DesiredV + m.PushV;
            double t = Length(targetU, targetV);
            if (t > m.Speed && t > 0) {
                targetU *= m.Speed / t;
                targetV *= m.Speed / t;
            }
        }
        double changeU = targetU - m.VelocityU;
        double changeV = targetV - m.VelocityV;
        double change = Length(changeU, changeV);
        double limit = m.Acceleration * dt;
        if (change > limit && change > 0) {
            changeU *= limit / change;
            changeV *= limit / change;
        }
        m.VelocityU += changeU;
        m.VelocityV += changeV;
    }
}

void Move(std::vector<Mover>& movers, const NavigationGrid& grid, double dt) {
    for (Mover& m : movers) {
        GridPoint to{m.Point.u + m.VelocityU * dt, m.Point.v + m.VelocityV * dt};
        if (m.Walking && m.LastLeg) {
            // Don't walk past the end of the path.
            GridPoint end = m.End;
            double step = Length(m.VelocityU, m.VelocityV) * dt;
            double toEnd = Distance(m.Point, end);
            if (step >= toEnd && (m.VelocityU * (end.u - m.Point.u) + m.VelocityV * (end.v - m.Point.v)) >= 0) {
                to = end;
            }
        }
        GridPoint moved = MoveOnSurface(grid, m.Point, to);
        if (moved.u != to.u || moved.v != to.v) {
            m.Displaced = true;
        }
        m.Point = moved;
    }
}

void PushApart(std::vector<Mover>& movers, const std::vector<std::pair<int, int>>& pairs, const NavigationGrid& grid) {
    for (int pass = 0; pass < Pushes; ++pass) {
        for (const auto& [i, j] : pairs) {
            Mover& a = movers[size_t(i)];
            Mover& b = movers[size_t(j)];
            double need = a.Radius + b.Radius;
            double dist;
            double nu;
            double nv;
            if (!Near(a, b, need, true, dist, nu, nv)) {
                continue;
            }
            double overlap = need - dist;
            double share = a.Weight / (a.Weight + b.Weight);
            a.Point = MoveOnSurface(grid, a.Point, {a.Point.u - nu * overlap * share, a.Point.v - nv * overlap * share});
            b.Point = MoveOnSurface(grid, b.Point,
                                    {b.Point.u + nu * overlap * (1 - share), b.Point.v + nv * overlap * (1 - share)});
            a.Displaced = true;
            b.Displaced = true;
        }
    }
}

}  // namespace

void NavigationCrowd::Add(NavigationAgent& agent) {
    auto& state = C();
    agent._slot = static_cast<int>(state.Agents.size());
    state.Agents.push_back(&agent);
    EnsureStep();
}

void NavigationCrowd::Remove(NavigationAgent& agent) {
    auto& state = C();
    if (agent._slot >= 0 && size_t(agent._slot) < state.Agents.size() && state.Agents[size_t(agent._slot)] == &agent) {
        state.Agents[size_t(agent._slot)] = nullptr;
        ++state.Holes;
    }
    agent._slot = -1;
}

void NavigationCrowd::EnsureStep() {
    Hook().Ensure();
}

void NavigationCrowd::Reset() {
    // Agents that are alive stay listed; only the step's registration goes.
    Hook().Remove();
}

void NavigationCrowd::Step(float deltaTime) {
    auto& state = C();
    if (state.Holes > 0) {
        size_t out = 0;
        for (NavigationAgent* a : state.Agents) {
            if (a) {
                a->_slot = static_cast<int>(out);
                state.Agents[out++] = a;
            }
        }
        state.Agents.resize(out);
        state.Holes = 0;
    }
    ++state.Steps;
    auto grid = Navigation::Grid();
    auto& movers = state.Movers;
    movers.clear();
    const double cellSize = grid ? grid->CellSize() : 1;
    double largest = 0;
    double fastest = 0;
    for (NavigationAgent* agent : state.Agents) {
        if (!agent || !agent->IsActiveAndEnabled()) {
            continue;
        }
        if (!grid || !agent->UpdatePlace(grid)) {
            agent->_velocity = {};
            agent->_desiredVelocity = {};
            continue;
        }
        agent->FollowPath(*grid, (state.Steps + uint64_t(agent->_slot)) % LookEvery == 0);
        Mover& m = movers.emplace_back();
        m.Agent = agent;
        m.Point = agent->_point;
        m.VelocityU = agent->_velocity.x / cellSize;
        m.VelocityV = agent->_velocity.z / cellSize;
        m.Radius = agent->EffectiveRadius() / cellSize;
        m.Speed = std::max(0.0f, agent->Speed) / cellSize;
        m.Acceleration = std::max(0.0f, agent->Acceleration) / cellSize;
        m.Walking = agent->IsWalking();
        m.DesiredU = agent->_desiredVelocity.x / cellSize;
        m.DesiredV = agent->_desiredVelocity.z / cellSize;
        m.LastLeg = agent->_hasPath && agent->_next + 1 == agent->_gridCorners.size();
        m.End = m.LastLeg ? agent->_gridCorners.back() : GridPoint{};
        m.Weight = m.Walking ? 1.0 : StandingWeight;
        largest = std::max(largest, double(m.Radius));
        fastest = std::max(fastest, double(m.Speed));
    }
    if (!grid || movers.empty()) {
        return;
    }
    const double dt = deltaTime > 0 ? double(deltaTime) : 0;
    if (dt <= 0) {
        for (Mover& m : movers) {
            m.Agent->_velocity = {};
        }
        return;
    }
    // Two agents close in by at most twice the fastest step, plus what pushes add.
    const double slack = 2 * fastest * dt + largest / 4;
    const double reach = 2 * largest * (1 + SeparationReach) + slack;
    Hash hash(*grid, movers, std::max(reach, 1.0));
    FindPairs(movers, hash, slack, state.Pairs);
    Steer(movers, state.Pairs, dt);
    Move(movers, *grid, dt);
    PushApart(movers, state.Pairs, *grid);
    for (Mover& m : movers) {
        NavigationAgent& agent = *m.Agent;
        const GridPoint start = agent._point;
        agent._point = m.Point;
        agent._displaced = agent._displaced || m.Displaced;
        Transform& transform = agent.GetTransform();
        transform.SetPosition(grid->ToWorld(m.Point));
        agent._placed = transform.Position();
        agent._velocity = {static_cast<float>((m.Point.u - start.u) / dt * cellSize), 0,
                           static_cast<float>((m.Point.v - start.v) / dt * cellSize)};
        // Arrived with this step: it wants to stand from now on.
        if (m.Walking && agent.RemainingDistance() <= agent.StoppingDistance) {
            agent._desiredVelocity = {};
        }
    }
}

}  // namespace engine

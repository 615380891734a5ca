// The interface's cost: its CPU per frame on its own (the real interface of play, 40 coins in
// the air and the counter counting, the draw list built), and what drawing it adds to a
// 540 x 960 frame of the largest shipped level with 40 minions at work.
#include <time.h>

#include <memory>

#include <benchmark/benchmark.h>

#include "bench/render/rendered_game.h"
#include "engine/render/camera.h"
#include "engine/ui/canvas_renderer.h"
#include "engine/ui/ui_draw_list.h"
#include "engine/storage/memory_store.h"
#include "game/economy/currency_manager.h"
#include "game/ui/ui_hud.h"
#include "game/ui/ui_interface.h"

namespace {

constexpr int kFlights = 40;

double ThreadCpuSeconds() {
    timespec t{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return static_cast<double>(t.tv_sec) + 1e-9 * static_cast<double>(t.tv_nsec);
}

// The permanent interface alone in play, with the shipped economy's money and a camera to fly from.
class InterfaceOnly {
public:
    InterfaceOnly() {
        engine::KeyValueStore::SetCurrent(&store_);
        engine::Platform::SetCurrent(&renderbench::Screen::Get().Platform());
        CurrencyData money{CurrencyType::Money, {Currency{}}};
        money.allCurrencies[0].CurrencyType = CurrencyType::Money;
        engine::GameObject::Create("CurrencyManager")->AddComponent<CurrencyManager>(std::move(money));
        engine::GameObject* camera = engine::GameObject::Create("Main Camera");
        camera->AddComponent<engine::Camera>();
        sender_ = &engine::GameObject::Create("Voxel")->transform();
        sender_->SetPosition({0.0f, 0.0f, 30.0f});
        UiInterface::Build();
        engine::GameObject::Create("GameManager")->AddComponent<GameManager>();
        // The start screen comes a frame after the game manager; play after it.
        for (int i = 0; i < 3; ++i) runtime_.Frame(1.0 / 30.0);
        GameManager::SetCurrentState(GameStates::Gameplay);
        for (int i = 0; i < 30; ++i) runtime_.Frame(1.0 / 30.0);
        counter_ = UIManager::Instance()->gameObject().GetComponentInChildren<UiHud>(true)->Counter();
    }
    ~InterfaceOnly() {
        runtime_.Quit();
        engine::Platform::SetCurrent(nullptr);
        engine::KeyValueStore::SetCurrent(nullptr);
    }
    // Tops the coins in the air up to 40 (each landing starts a count), plays a frame and builds
    // the interface's draw list.
    void Frame() {
        for (int i = counter_->FlightsInTheAir(); i < kFlights; ++i) {
            CurrencyManager::CurrencyAddFlow(3.0, sender_, CurrencyType::Money);
        }
        runtime_.Frame(1.0 / 30.0);
        list_.Clear();
        engine::CanvasRenderer::Build({540.0f, 960.0f}, list_);
    }
    int InTheAir() const { return counter_->FlightsInTheAir(); }

private:
    engine::MemoryStore store_;
    engine::Runtime runtime_;
    engine::Transform* sender_ = nullptr;
    UiCurrency* counter_ = nullptr;
    engine::UiDrawList list_;
};

void BM_InterfaceCpuWith40Flights(benchmark::State& state) {
    InterfaceOnly ui;
    for (int i = 0; i < 60; ++i) ui.Frame();
    const double start = ThreadCpuSeconds();
    for (auto _ : state) ui.Frame();
    state.counters["cpu_ms"] = 1e3 * (ThreadCpuSeconds() - start) / static_cast<double>(state.iterations());
    state.counters["flights"] = ui.InTheAir();

}
BENCHMARK(BM_InterfaceCpuWith40Flights)->Unit(benchmark::kMicrosecond)->MinTime(2.0);

// Arg 1: the interface drawn; 0: its canvas switched off. The difference is what it adds.
void BM_SkyscraperFrameInterface(benchmark::State& state) {
    renderbench::RenderedGame game("skyscraper.json", 40, 0.95f);
    game.WarmUp(20 * 30);
    UIManager::Instance()->gameObject().SetActive(state.range(0) != 0);
    for (int i = 0; i < 10; ++i) game.Frame(true);
    for (auto _ : state) game.Frame(true);
    state.counters["ui_draw_calls"] = game.UiDrawCalls();
}
BENCHMARK(BM_SkyscraperFrameInterface)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->UseRealTime()->MinTime(4.0);

}  // namespace


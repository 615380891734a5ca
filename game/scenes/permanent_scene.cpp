// Builds the permanent managers; input comes first so its readings are fresh for the others.
#include "game/scenes/permanent_scene.h"

#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "game/camera_input/input_manager.h"
#include "game/economy/currency_manager.h"
#include "game/economy/money_manager.h"
#include "game/economy/offline_earnings.h"
#include "game/economy/pello_upgrade_manager.h"
#include "game/feedback/game_audio.h"
#include "game/flow/settings_manager.h"
#include "game/flow/time_manager.h"
#include "game/framework/analytics/pello_analytics.h"
#include "game/framework/pool/object_pooler.h"
#include "game/tutorial/tutorial_interface.h"
#include "game/ui/ui_effect_labels.h"
#include "game/ui/ui_interface.h"
#include "game/ui/ui_money_labels.h"
#include "game/ui/ui_options.h"
#include "game/ui/ui_save_notice.h"
#include "game/ui/ui_welcome_back.h"

void PermanentScene::Build(engine::Scene&, const std::string& versionText, bool devMode,
                           const EconomyContent& economy, const AudioBank& audio) {
    engine::GameObject::Create("InputManager")->AddComponent<InputManager>();
    engine::GameObject::Create("TimeManager")->AddComponent<TimeManager>()->touchInput = InputManager::Readings();
    auto* settings = engine::GameObject::Create("SettingsManager")->AddComponent<SettingsManager>();
    settings->versionText = versionText;
    settings->devMode = devMode;
    engine::GameObject::Create("CurrencyManager")->AddComponent<CurrencyManager>(economy.currencies);
    engine::GameObject::Create("PelloUpgradeManager")->AddComponent<PelloUpgradeManager>(economy.upgrades);
    engine::GameObject* money = engine::GameObject::Create("MoneyManager");
    money->AddComponent<MoneyManager>();
    money->AddComponent<UiMoneyLabels>();
    // After the balances: credits the time the game was closed.
    engine::GameObject::Create("OfflineEarnings")->AddComponent<OfflineEarnings>();
    engine::GameObject::Create("PelloAnalytics")->AddComponent<Pello::Analytics::PelloAnalytics>();
    engine::GameObject::Create("ObjectPooler")->AddComponent<ObjectPooler>();
    // Music follows the game state across reloads, so its manager lives here with the pool.
    GameAudio::Build(audio);
    // The pooled labels of the site, such as the merge label, drawn where they stand.
    engine::GameObject::Create("WorldLabels")->AddComponent<UiEffectLabels>()->worldLabels = true;
    // Panels by game state and the loading blackout, kept across reloads.
    UIManager* ui = UiInterface::Build();
    // This build hides none of its label groups; the switches are there for one that does.
    ui->gameObject().AddComponent<UiOptions>()->Apply();
    // The lessons over it, pointing at the upgrade row's buttons.
    TutorialInterface::Build(engine::FindObjectOfType<UiPelloUpgradePanel>());
    UiWelcomeBack::Build();
    // Over them all, while progress cannot be saved.
    engine::GameObject::Create("SaveNotice")->AddComponent<UiSaveNotice>();
}

#pragma once

#include "engine/audio/AudioClip.h"
#include "engine/core/Event.h"
#include "engine/core/Math.h"
#include "match/base/GameMod.h"
#include "match/base/Singleton.h"

#include <deque>
#include <functional>
#include <map>
#include <string>
#include <vector>

namespace gloomers {

class BaseBot;
class Camera;
class CharacterStats;
class CutsceneController;
class MapNavmesh;
class SpawnController;
class WaypointContainer;
struct GunData;

namespace Vandor {

/// The driver of a match: sets it up for its mode, holds the flags that everything else obeys, decides win and loss,
/// pays out, and brings the player back. Its sources are split by subject: GameManager<Subject>.cpp.
class GameManager : public Singleton<GameManager> {
public:
    // What the map sets.
    int numberHuman = 0;     ///< The bots to spawn; from then on the living of that side, the player included.
    int numberMonster = 0;   ///< The same for the other side.
    float limitedTime = 120; ///< The Jumpscare clock, in seconds.
    float monsterSpeedMulti = 1;
    float detectRangeMul = 1;
    float monsterSizeMul = 1;
    bool UseTime = true;
    bool UseWaypointCounter = false;
    bool hasHint = false;
    bool haveCutscene = false;
    float rotationTime = 1; ///< The base duration of camera moves, in seconds.
    int WaveNum = 0;
    std::vector<int> BossNum;             ///< The first entry counts the bosses of the last wave.
    std::vector<int> TotalMonsterPerWave; ///< At least `WaveNum` entries.

    Ref<CharacterStats> playerStats;
    Ref<SpawnController> spawnController;
    Ref<MapNavmesh> mapNavmesh;        ///< Maze only.
    Ref<WaypointContainer> generators; ///< The objectives; empty on a map without any.
    Ref<CutsceneController> cutsceneController;
    Ref<SceneObject> realPlayerCam; ///< Holds the first-person camera.
    Ref<Camera> plCam;
    Ref<Camera> tpsCam;    ///< Behind the player on the monster side.
    Ref<Camera> secondCam; ///< Takes over when the player dies or the match ends.
    Ref<Camera> startCam;  ///< Above the maze.

    // The state of the match.
    GameMod Mod = GameMod::Normal;
    std::string CurrentPlayerTeam;
    bool isGameOver = false;
    bool isWin = false;              ///< The exit has been used.
    bool isPause = false;            ///< The present popup holds the time scale at 0.
    bool GamePause = false;          ///< The maze intro or the count before the first wave: everybody waits.
    bool GameTempPause = false;      ///< From a jumpscare to the revive: everybody waits.
    bool tutorialPerforming = false; ///< A hint holds the clock and `startCount`.
    bool playingCutscene = false;
    bool UiKilledCustom = false; ///< The jumpscare screen owns the player's death.
    float startCount = 0;        ///< Seconds for which the bots still stand.
    int CurrentWave = 0;
    int goldPaid = 0;                           ///< By the result.
    std::vector<Ref<CharacterStats>> boardTeam; ///< The living of the player's side.
    std::deque<int> CurrentTeamIndex;           ///< Scoreboard rows that the dead have left.
    std::vector<Ref<BaseBot>> gloomerAround;

    Event<AudioClip> onPlayEventSound;
    /// The digit's place in the code, and the digit.
    Event<int, int> onPasswordFound;
    Event<> onShowLock;
    Event<> onUnlockChest;
    Event<> onRevive;
    Event<> onHidePresent;

    /// Tests the mode's rules against the seconds left on the HUD's clock.
    void DetectWinLose(float time);
    /// Rewrites the HUD's count of enemies.
    void CountOnKill();
    /// Counts a kill towards the survival wave.
    void DecreaseWaveMonster();
    void RemoveFromBoardTeam(int index);
    void SpawnMonsterMazeMap();
    void HealPlayer();
    void BackToMusicHome();
    bool IsMonsterSide() const;
    int EnemyCount() const;

    /// Ends the match, unless it is over already. The killed path opens the death screen and pays nothing.
    void HandlerGameOver(SceneObject& canvas, int goldBns, int rankBns, bool killedCvas, bool lose, GameMod mod);
    void ReloadHandler();
    /// Opens the death screen.
    void PauseGame(SceneObject& canvas);
    /// Opens the death screen after a jumpscare.
    void PauseGameCustom();
    void RevivePlayer();
    /// Puts the player back into the running survival wave, under armour.
    void RespawnPlayerModAI(const GunData* gData, bool reward);
    /// Ends a Jumpscare match as won.
    void WinJumpscare();

    void ShowHint();
    void ShowHintOffer();
    void FoundPassword(int index, int password) { onPasswordFound.Raise(index, password); }
    void PlayAudioEvent(const AudioClip& clip);
    void ShowLocker() { onShowLock.Raise(); }
    void UnlockChest() { onUnlockChest.Raise(); }
    void HidePresent() { onHidePresent.Raise(); }

    /// Shows the maze from above for a while.
    void MazeEyeFunction();
    /// Shows the monster side's camera that the player's `ToggleFpsCamView` asks for.
    void GBotTpsToFps();

    void OnStart() override;
    void OnUpdate() override;

private:
    void LoadModeAndTeam();
    void ModSpawn();
    void TopUpInfiniteMaze();
    void SpawnJumpscareGloomers();
    void KillHumanTextShow();

    void InitializeModAI();
    void WaveUp();
    int WaveTotal() const;

    void DetectNormal(float time);
    Routine WinNormalSoon();
    void DetectJumpscare(float time);
    void SendEnemiesAfter(Ref<SceneObject> target);

    void ShowDeath(SceneObject& canvas);
    void ShowResult(SceneObject& canvas);
    void PayOut(int goldBns, int rankBns, bool lose, GameMod mod);
    void ReturnToPlay(const GunData* gData, bool reward);
    Routine PutPlayerAt(Vec3 position);

    void Hint(bool showAll);
    void ShowHintRevive();

    void ChangeCamMod();
    Routine PlayMazeIntro();
    Routine PlayMazeOverview();
    void FlyStartCamToPlayer();
    void GBotCamTPS();
    void SwitchToSecondCam();
    void TurnSecondCamSkyward(std::function<void()> done);
    void SwitchToPlayerCam();

    bool finishOnce = false; ///< A match pays at most once.
    bool runOnce = false;
    float spawnTimer = 0;
    Vec3 playerSpawnPos{0};
    Vec3 saveStartCamPos{0};
    Vec3 saveStartCamRot{0};

    std::map<int, int> MonsterPerWave; ///< By wave: the kills that it still asks for.
    std::map<int, int> BossPerWave;
    int currentKillWave = 0;
    int numBoss = 0;
    float FillPerWave = 0; ///< What one kill adds to the wave bar.
    float killFillAmount = 0;
    bool hasPreviousBoss = false;
    bool lastWave = false;
};

} // namespace Vandor
} // namespace gloomers

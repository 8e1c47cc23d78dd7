/*
 * Starts the game flow by requesting the logo scene.
 */
#include "start/GameMgr.h"

#include "app/Game.h"
#include "app/scene/SceneMgr.h"
#include "app/tags/TScene.h"

void GameMgr::start() { Game::sceneMgr->changeScene(TScene::LogoScene); }

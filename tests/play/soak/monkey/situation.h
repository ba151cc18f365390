// Where the player is just now.
#pragma once

class Game;
class SceneObject;

bool IsAtHome();
// On the home screen, with nothing open over it.
bool IsOnTheMap(const Game& game);
bool IsInRun();
bool IsBoardOpen();
// A panel, banner or result over the board, which must take no input meanwhile; or null.
const SceneObject* PanelOverBoard();
int ReviveOffersShown();

#pragma once

// The tags by which racers tell what they have touched.
inline constexpr const char* PLAYER_TAG = "Player";
inline constexpr const char* ENEMY_TAG = "Enemy";
inline constexpr const char* WEAPON_TAG = "Weapon";
inline constexpr const char* FINISH_TAG = "Finish";
inline constexpr const char* OBSTACLE_TAG = "Obstcl";
inline constexpr const char* CHECKPOINT_TAG = "Checkpoint";

// The tags of rider models, which pick their voices.
inline constexpr const char* MAN_TAG = "Man";
inline constexpr const char* WOMAN_TAG = "Girl";

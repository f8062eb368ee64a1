/*
 * Names the three model sizes a build pool can be filled with.
 */
#pragma once

enum class ObstaclesSize { Small = 0, Medium = 1, Big = 2 };

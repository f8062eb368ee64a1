#pragma once

class MatchGoals;
class Transform;

// The goal pieces of the match HUD on its canvas: the callout line and the robot's distance plate.
MatchGoals* BuildMatchGoals(Transform* canvas);

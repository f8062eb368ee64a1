#pragma once

class RobotUI;
class Transform;

// The robot's health panel at the top of the HUD, hidden until the robot walks in.
RobotUI* BuildRobotHealthPanel(Transform* canvas);

#pragma once

// The opponents' skill grades.
enum class HoleIntelligence { Smart = 0, Normal = 1, Idiot = 2 };

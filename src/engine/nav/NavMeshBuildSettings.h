#pragma once

// How a navigation mesh is voxelised and simplified. Distances are world units, angles degrees.
struct NavMeshBuildSettings {
    float cellSize = 0.5f;   // horizontal voxel size
    float cellHeight = 0.2f; // vertical voxel size
    float agentRadius = 0.5f;
    float agentHeight = 2.0f;
    float agentMaxClimb = 0.4f;
    float agentMaxSlope = 45.0f;
    float minRegionSize = 4.0f;    // regions with fewer cells per side are dropped (islands)
    float mergeRegionSize = 20.0f; // regions smaller than this merge with neighbours
    float maxEdgeLength = 12.0f;
    float maxSimplificationError = 1.3f;
    float detailSampleDistance = 6.0f; // in cells
    float detailSampleMaxError = 1.0f; // in cell heights
};

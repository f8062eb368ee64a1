#pragma once

// A plain-object service made through ApplicationStart::RegisterService.
class IService {
public:
    virtual ~IService() = default;
    virtual void Init() = 0;
};

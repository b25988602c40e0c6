#pragma once
// One tuning variable of the remote configuration: a key, a built-in default and its current value.
// The key is both the service's parameter name and the preference under which the last received
// value is kept for the next start (unless `forceRemote`, for values that must not outlive a run).
#include <cstdint>
#include <string>

#include "services/remote_config_backend.h"

namespace ws {

class Preferences;

class Variable {
public:
    static constexpr uint8_t BoolType = 1;
    static constexpr uint8_t IntType = 2;
    static constexpr uint8_t FloatType = 3;
    static constexpr uint8_t StringType = 4;

    Variable(const Variable&) = delete;
    Variable& operator=(const Variable&) = delete;
    virtual ~Variable() = default;

    uint8_t type;
    bool forceRemote = false;
    std::string Key;

    // The cached value, with the current one as the default (bools are kept as integers).
    virtual void Load(const Preferences& prefs) = 0;
    virtual void Save(Preferences& prefs) const = 0;
    // Takes the service's value; one of the wrong kind is refused with a warning.
    virtual void Reflect(const ConfigValue& value) = 0;
    virtual ConfigValue Boxed() const = 0;
    virtual std::string ValueText() const = 0;
    virtual void ResetToDefault() = 0;

protected:
    Variable(std::string key, uint8_t typeCode) : type(typeCode), Key(std::move(key)) {}
};

template <class V, uint8_t kType>
class TypedVariable : public Variable {
public:
    TypedVariable(std::string key, V defaultValue)
        : Variable(std::move(key), kType), Value(defaultValue), defaultValue_(std::move(defaultValue)) {}

    V Value;
    operator const V&() const { return Value; }
    const V& defaultValue() const { return defaultValue_; }

    void Load(const Preferences& prefs) override;
    void Save(Preferences& prefs) const override;
    void Reflect(const ConfigValue& value) override;
    ConfigValue Boxed() const override;
    std::string ValueText() const override;
    void ResetToDefault() override { Value = defaultValue_; }

private:
    V defaultValue_;
};

using BoolVariable = TypedVariable<bool, Variable::BoolType>;
using IntVariable = TypedVariable<int32_t, Variable::IntType>;
using FloatVariable = TypedVariable<float, Variable::FloatType>;
using StringVariable = TypedVariable<std::string, Variable::StringType>;

extern template class TypedVariable<bool, Variable::BoolType>;
extern template class TypedVariable<int32_t, Variable::IntType>;
extern template class TypedVariable<float, Variable::FloatType>;
extern template class TypedVariable<std::string, Variable::StringType>;

}  // namespace ws

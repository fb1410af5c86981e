/*
 * Keeps a tree of components in which an owner deletes what it owns, and runs event handlers so
 * that a std::exception ends in a message when there is an application object. Construction enters
 * a component in its owner's list, and destruction takes it out again.
 */
#include "vcl/Component.h"

#include "vcl/Application.h"

#include <algorithm>

namespace vcl {

void callHandler(const TNotifyEvent& handler)
{
    if (!handler)
        return;
    try {
        handler();
    } catch (const std::exception& error) {
        if (Application == nullptr)
            throw;
        Application->showException(error);
    }
}

TComponent::TComponent(TComponent* owner)
    : owner_(owner)
{
    if (owner_ != nullptr)
        owner_->components_.push_back(this);
}

TComponent::~TComponent()
{
    destroyComponents();
    if (owner_ != nullptr)
        std::erase(owner_->components_, this);
}

void TComponent::destroyComponents()
{
    // The loop ends because each destructor erases its component from components_; the last one
    // added goes first.
    while (!components_.empty())
        delete components_.back();
}

TComponent* TComponent::findComponent(const std::string& name) const
{
    const auto named = std::find_if(components_.begin(), components_.end(),
        [&](const TComponent* component) { return component->name_ == name; });
    return named != components_.end() ? *named : nullptr;
}

bool TComponent::loading() const
{
    // A component counts as loading while any owner above it is.
    for (const TComponent* component = this; component != nullptr; component = component->owner_) {
        if (component->loading_)
            return true;
    }
    return false;
}

bool TComponent::setProperty(const std::string& /*property*/, const DescriptionValue& /*value*/)
{
    return false;
}

} // namespace vcl

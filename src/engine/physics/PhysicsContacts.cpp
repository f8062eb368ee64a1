/*
 * Each run of ProcessContacts compares the manifolds with the table of known contacts, m.contacts.
 * A pair new to the table queues an enter, a known one a stay, and an entry that no manifold
 * confirmed in this run queues an exit, unless the pair sleeps and may still touch. Hooks are
 * called only after both passes are done, because they can change the table. SendExitsOf is the
 * second way a contact ends: it serves a collider being unregistered and calls the exit hooks at
 * once, without the queue.
 */
#include "engine/physics/PhysicsWorld.h"

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/physics/Collider.h"
#include "engine/physics/PhysicsWorldImpl.h"
#include "engine/physics/Rigidbody.h"

#include <utility>

// Turns Bullet's manifolds into enter, stay and exit events for triggers and collisions, and ends
// the contacts of colliders that leave the world.

namespace {
using EventKind = PhysicsWorld::Impl::EventKind;
using RawContact = PhysicsWorld::Impl::RawContact;
using PendingEvent = PhysicsWorld::Impl::PendingEvent;

// Calls `call` on every enabled component of `go` (and of the body's object when it is another one).
template <class F> void DeliverTo(GameObject* go, const char* hook, F&& call) {
    if (!go)
        return;
    auto life = go->Life();
    for (size_t i = 0; i < go->Components().size() && life->target; i++) {
        Component* c = go->Components()[i].get();
        if (c->IsActiveAndEnabled())
            SafeCall(c, hook, [&] { call(c); });
    }
}

// Describes the contact as `self` sees it. `contacts` must be in the pair's A and B order, with
// `selfIsA` telling which side `self` is. A count of 0 leaves the contact list empty, and
// `contacts` may then be null.
void FillCollision(Collision& out, Collider* self, Collider* other, const RawContact* contacts, int count,
                   bool selfIsA) {
    out.collider = other;
    out.rigidbody = other->GetAttachedRigidbody();
    out.gameObject = other->GetGameObject();
    out.transform = other->GetTransform();
    Rigidbody* mine = self->GetAttachedRigidbody();
    Vector3 vSelf = mine ? mine->GetVelocity() : Vector3(0.0f);
    Vector3 vOther = out.rigidbody ? out.rigidbody->GetVelocity() : Vector3(0.0f);
    // Other minus self, with a side that has no rigidbody counted as still: falling at (0, -3, 0)
    // onto a static floor gives (0, 3, 0). Velocities are read at delivery, so a change made by an
    // earlier hook shows here.
    out.relativeVelocity = vOther - vSelf;
    out.contacts.clear();
    for (int i = 0; i < count; i++) {
        const RawContact& r = contacts[i];
        ContactPoint p;
        // Halfway between the two surface points: heights of 0 and -0.02 give -0.01. Both sides
        // get the same point.
        p.point = FromBt((r.pointA + r.pointB) * 0.5f);
        // Bullet's normal on B points from B towards A. Flipping it for B gives each side a normal
        // that points towards itself.
        p.normal = FromBt(selfIsA ? r.normalOnB : -r.normalOnB);
        p.separation = r.distance;
        p.thisCollider = self;
        p.otherCollider = other;
        out.contacts.push_back(p);
    }
}

// Both objects hear about the pair: the collider's own object, and the body's object if different.
template <class F> void DeliverBoth(Collider* c, const char* hook, F&& call) {
    GameObject* go = c->GetGameObject();
    Rigidbody* rb = c->GetAttachedRigidbody();
    DeliverTo(go, hook, call);
    if (rb && rb->GetGameObject() != go && c->Life()->target)
        DeliverTo(rb->GetGameObject(), hook, call);
}
} // namespace

void PhysicsWorld::ProcessContacts() {
    Impl& m = *impl;
    // Marks the entries seen in this run. One that still has an older stamp after the manifold
    // loop was not confirmed.
    uint32_t stamp = ++m.stamp;
    m.events.clear();
    m.raw.clear();
    int manifolds = m.dispatcher.getNumManifolds();
    for (int i = 0; i < manifolds; i++) {
        btPersistentManifold* manifold = m.dispatcher.getManifoldByIndexInternal(i);
        int points = manifold->getNumContacts();
        // A manifold can outlast its points. Skipping it leaves the entry unstamped, so the exit
        // pass ends the contact.
        if (points == 0)
            continue;
        // A sleeping pair keeps its state without a look-up; see the exit pass below.
        if (!manifold->getBody0()->isActive() && !manifold->getBody1()->isActive())
            continue;
        Collider* a = ColliderOf(manifold->getBody0());
        Collider* b = ColliderOf(manifold->getBody1());
        if (!a || !b)
            continue;
        bool trigger = a->isTrigger || b->isTrigger;
        if (trigger) {
            bool overlap = false;
            // Bullet also keeps points that are close but still apart. A trigger needs one at zero
            // or below: 0.015 alone is no overlap, -0.002 is.
            for (int j = 0; j < points && !overlap; j++)
                overlap = manifold->getContactPoint(j).getDistance() <= 0.0f;
            if (!overlap)
                continue;
        }
        uint64_t key = PairKey(a, b, a->id, b->id);
        auto [it, inserted] = m.contacts.try_emplace(key);
        ContactState& state = it->second;
        // A further manifold of a pair already handled in this run: it adds neither an event nor
        // its points, so a pair gets at most one enter or stay per run.
        if (!inserted && state.stamp == stamp)
            continue;
        state.stamp = stamp;
        // Order and kind are fixed when the contact begins. If isTrigger changes while the pair
        // touches, stay and exit still go to the same family of hooks as the enter.
        if (inserted) {
            state.a = a;
            state.b = b;
            state.trigger = trigger;
        }
        PendingEvent e{inserted ? EventKind::Enter : EventKind::Stay,
                       state.trigger,
                       state.a,
                       state.b,
                       state.a->Life(),
                       state.b->Life()};
        if (!state.trigger) {
            // An index and not a pointer, since m.raw may move its storage as later pairs add
            // their points.
            e.firstContact = static_cast<int>(m.raw.size());
            // The manifold may hold the two bodies in the other order than the entry does. Points
            // and normal are then turned round, so that raw contacts always follow state.a and
            // state.b.
            bool swapped = state.a != a;
            for (int j = 0; j < points; j++) {
                const btManifoldPoint& p = manifold->getContactPoint(j);
                RawContact r{p.getPositionWorldOnA(), p.getPositionWorldOnB(), p.m_normalWorldOnB, p.getDistance()};
                if (swapped) {
                    std::swap(r.pointA, r.pointB);
                    r.normalOnB = -r.normalOnB;
                }
                m.raw.push_back(r);
            }
            e.contactCount = points;
        }
        m.events.push_back(std::move(e));
    }
    for (auto it = m.contacts.begin(); it != m.contacts.end();) {
        ContactState& c = it->second;
        // The manifold loop skips sleeping pairs, so an old stamp alone does not mean they parted.
        // With the run at 42 and the entry at 41, two sleeping colliders stay in contact while the
        // filters allow it; if either is awake or has no Bullet object, the contact ends.
        bool asleep = c.a->object && c.b->object && !c.a->object->isActive() && !c.b->object->isActive();
        if (c.stamp != stamp && !(asleep && StillAllowed(c))) {
            m.events.push_back({EventKind::Exit, it->second.trigger, it->second.a, it->second.b, it->second.a->Life(),
                                it->second.b->Life()});
            it = m.contacts.erase(it);
        } else {
            ++it;
        }
    }
    // Hooks may destroy, disable or move anything: every event checks that both sides still live.
    auto events = std::move(m.events);
    m.events.clear();
    for (const PendingEvent& e : events) {
        // Must come first: the raw collider pointers may be used only once the life handles show
        // that both still exist.
        if (!e.lifeA->target || !e.lifeB->target)
            continue;
        // A collider that left the world during delivery had its contacts ended by SendExitsOf. A
        // queued enter or stay after that would have no exit to match, so only exits still pass.
        if (e.kind != EventKind::Exit && (e.a->world != this || e.b->world != this))
            continue;
        Collider* a = e.a;
        Collider* b = e.b;
        if (e.trigger) {
            const char* hook = e.kind == EventKind::Enter  ? "OnTriggerEnter"
                               : e.kind == EventKind::Stay ? "OnTriggerStay"
                                                           : "OnTriggerExit";
            auto send = [&](Collider* self, Collider* other, const std::shared_ptr<ObjectLife>& otherLife) {
                DeliverBoth(self, hook, [&](Component* c) {
                    // Checked for each component, because the hook of the one before may have
                    // destroyed the other collider.
                    if (!otherLife->target)
                        return;
                    if (e.kind == EventKind::Enter)
                        c->OnTriggerEnter(other);
                    else if (e.kind == EventKind::Stay)
                        c->OnTriggerStay(other);
                    else
                        c->OnTriggerExit(other);
                });
            };
            send(a, b, e.lifeB);
            if (e.lifeA->target && e.lifeB->target)
                send(b, a, e.lifeA);
            continue;
        }
        const char* hook = e.kind == EventKind::Enter  ? "OnCollisionEnter"
                           : e.kind == EventKind::Stay ? "OnCollisionStay"
                                                       : "OnCollisionExit";
        // Points into m.raw, which therefore has to stay unchanged until the last event is
        // delivered.
        const RawContact* contacts = m.raw.data() + e.firstContact;
        auto send = [&](Collider* self, Collider* other, bool selfIsA) {
            // Built once per side and shared by all components that hear of it; the other side
            // gets its own, with the normals flipped.
            Collision collision;
            FillCollision(collision, self, other, contacts, e.contactCount, selfIsA);
            const std::shared_ptr<ObjectLife>& otherLife = selfIsA ? e.lifeB : e.lifeA;
            DeliverBoth(self, hook, [&](Component* c) {
                if (!otherLife->target)
                    return;
                if (e.kind == EventKind::Enter)
                    c->OnCollisionEnter(collision);
                else if (e.kind == EventKind::Stay)
                    c->OnCollisionStay(collision);
                else
                    c->OnCollisionExit(collision);
            });
        };
        send(a, b, true);
        if (e.lifeA->target && e.lifeB->target)
            send(b, a, false);
    }
}

// Reuses the last PairAllowed answer until a filter version of either collider or the layer matrix
// version differs. A rebuild, for example, raises filterVersion in both Release and Build, so 3
// becomes 5 and the pair is tested again. A change that raises none of these versions goes
// unnoticed here.
bool PhysicsWorld::StillAllowed(ContactState& s) const {
    if (!s.allowedKnown || s.filterA != s.a->filterVersion || s.filterB != s.b->filterVersion ||
        s.layerMatrix != layerMatrixVersion) {
        s.allowed = PairAllowed(s.a, s.b);
        s.allowedKnown = true;
        s.filterA = s.a->filterVersion;
        s.filterB = s.b->filterVersion;
        s.layerMatrix = layerMatrixVersion;
    }
    return s.allowed;
}

// Unregister calls this while the collider still has its world and its Bullet object. The entries
// leave the table before any hook runs, so a hook that unregisters the same collider again finds
// nothing left to end and no exit is sent twice.
void PhysicsWorld::SendExitsOf(Collider* gone) {
    Impl& m = *impl;
    std::vector<ContactState> ended;
    for (auto it = m.contacts.begin(); it != m.contacts.end();) {
        if (it->second.a == gone || it->second.b == gone) {
            ended.push_back(it->second);
            it = m.contacts.erase(it);
        } else {
            ++it;
        }
    }
    for (const ContactState& s : ended) {
        auto lifeA = s.a->Life();
        auto lifeB = s.b->Life();
        if (!lifeA->target || !lifeB->target)
            continue;
        auto send = [&](Collider* self, Collider* other, const std::shared_ptr<ObjectLife>& otherLife) {
            if (s.trigger) {
                DeliverBoth(self, "OnTriggerExit", [&](Component* c) {
                    if (otherLife->target)
                        c->OnTriggerExit(other);
                });
            } else {
                Collision collision;
                // No points are left to report, so `selfIsA` has no effect and true serves both
                // sides.
                FillCollision(collision, self, other, nullptr, 0, true);
                DeliverBoth(self, "OnCollisionExit", [&](Component* c) {
                    if (otherLife->target)
                        c->OnCollisionExit(collision);
                });
            }
        };
        send(s.a, s.b, lifeB);
        if (lifeA->target && lifeB->target)
            send(s.b, s.a, lifeA);
    }
}

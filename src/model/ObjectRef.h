#pragma once

// A reference from the settings model to an object of a higher layer: an
// item's engine, its terminal, quality-metrics and colour-adjustment windows,
// its thumbnail job, and the few such objects the program-wide state keeps.
//
// The model cannot name those classes (they live in encode/, tools/ and ui/),
// so it holds them as QObjects and the owning layer casts back with as<T>().
// Holders share ownership: the object lives while any holder keeps a
// reference, and when the last one lets go it is deleted with deleteLater(),
// in its own thread and never inside one of its own handlers. An object held
// here must therefore have no Qt parent and must not delete itself.

#include <QObject>

#include <memory>

class ObjectRef {
public:
    ObjectRef() = default;

    // Takes ownership of a parentless object; nullptr gives an absent reference.
    static ObjectRef adopt(QObject* object)
    {
        ObjectRef ref;
        if (object)
            ref.m_object = std::shared_ptr<QObject>(object, [](QObject* o) { o->deleteLater(); });
        return ref;
    }

    bool isAbsent() const { return !m_object; }
    explicit operator bool() const { return bool(m_object); }
    QObject* get() const { return m_object.get(); }
    template <class T> T* as() const { return qobject_cast<T*>(m_object.get()); }
    void reset() { m_object.reset(); }

    bool operator==(const ObjectRef& other) const { return m_object == other.m_object; }

private:
    std::shared_ptr<QObject> m_object;
};

/*
 * Finds text literals that reach the user interface without a translation call. readTree loads the
 * sources, and scan parses each QML and script file, lets a Collector record its bindings,
 * functions, calls and identifier reads, then runs a Flow over them. Flow walks back from shown
 * values to the literals and names that feed them; each newly marked name or parameter goes into
 * the shared State and triggers another pass, until a pass adds nothing. All files must be
 * collected before the first Flow pass, since a name read in one file may be given its value in
 * another. C++ files are searched as plain text afterwards, because they need the finished set of
 * shown signal parameters.
 */
#include "shownliterals.h"

#include <private/qqmljsast_p.h>
#include <private/qqmljsastvisitor_p.h>
#include <private/qqmljsengine_p.h>
#include <private/qqmljslexer_p.h>
#include <private/qqmljsparser_p.h>

#include <QDirIterator>
#include <QFile>
#include <QHash>
#include <QRegularExpression>
#include <QSet>

#include <algorithm>
#include <memory>
#include <vector>

using namespace QQmlJS;
using namespace QQmlJS::AST;

namespace ShownLiterals {

namespace {

// What the stock items show: the start of every shown value.
const QStringList k_ShownProperties = { "text", "title", "placeholderText", "displayText", "model",
                                        "ToolTip.text", "Accessible.name", "Accessible.description" };
// Stock calls that show an argument: a tool tip's show (text, timeout).
const QHash<QString, int> k_ShownCalls = { { "show", 0 } };

// Flow::called stops at a plain call to one of these, so neither the literal nor anything else in
// its arguments is followed.
const QStringList k_QmlMarks = { "qsTr", "qsTranslate", "qsTrId", "QT_TR_NOOP", "QT_TRANSLATE_NOOP", "QT_TRID_NOOP" };
// Matched as whole words by unmarkedLiterals, which then jumps over the call's entire argument
// list.
const QStringList k_CppMarks = { "tr", "translate", "qtTrId", "QT_TR_NOOP", "QT_TRANSLATE_NOOP", "QT_TRANSLATE_N_NOOP", "QT_TRID_NOOP" };

// Methods whose result is made of the value they are called on.
const QStringList k_ValueMethods = { "trim", "trimStart", "trimEnd", "toUpperCase", "toLowerCase", "toLocaleUpperCase",
                                     "toLocaleLowerCase", "slice", "substring", "substr", "padStart", "padEnd",
                                     "toString", "filter", "sort", "reverse", "join", "map" };

// Names the same in every language: the product's, codecs', graphics APIs' and byte units'.
const QStringList k_Names = { "CORVANTIS", "Corvantis Client", "H.264", "H.265 / HEVC", "AV1", "WEBGPU", "WEBGL2",
                              "KiB", "MiB", "GiB" };

// Texts shown as they stand on purpose, by file.
const QHash<QString, QStringList> k_Exemptions = {
    // The fallback of the VM manager's status line, which the manager writes in English.
    { "app/gui/power/VmStartingSegue.qml", { "Starting VM..." } },
    // The VM transitions' and the automatic pairing's fixed texts, shown as they stand.
    { "app/service/vmtransitionmanager.cpp", { "A transition is already in progress", "Invalid mode selected. Please try again." } },
    { "app/service/vmtransitionstart.cpp", { "A transition is already in progress", "Invalid VM id" } },
    { "app/service/vmtransitionstop.cpp", { "A transition is already in progress" } },
    { "app/service/autopairmanager.cpp", { "Host already running. Continuing with pairing…" } },
    // The language choices, each named in its own language.
    { "app/gui/settings/InterfaceSettingsGroup.qml",
      { "Deutsch", "English", "Français", "简体中文", "Norwegian Bokmål", "русский", "Español", "日本語", "Tiếng Việt",
        "ภาษาไทย", "한국어", "Magyar", "Nederlands", "Svenska", "Türkçe", "繁體中文", "Português", "Ελληνικά", "Italiano",
        "Język polski", "Čeština", "Български", "தமிழ்" } },
};

// A text to translate: two letters in a row, and none of the forms that stay as they are in
// every language: the names above, key combinations as the program's texts write them
// ("Ctrl+Alt+Shift+Q", "Start+Select+L1+R1"), and web addresses and their paths.
bool isText(const QString& literal)
{
    // Units and short codes such as "5 %" or "L1" have no two adjacent letters and drop out here;
    // "OK" passes.
    static const QRegularExpression letters(QStringLiteral("\\p{L}\\p{L}"));
    // No spaces are allowed around the plus signs, so "Ctrl+Q" is a key combination while "Ctrl +
    // Q" still counts as text.
    static const QRegularExpression keys(QStringLiteral("^\\w+(\\+\\w+)+$"));
    // The character set has no space, so "/api/list?x=1" is a path, but a sentence that merely
    // begins with a slash remains text.
    static const QRegularExpression web(QStringLiteral("^(https?://|/)[\\w./~%?#=&+-]*$"));
    // Trimming serves these tests only. The finding keeps its original text, and exempt compares
    // that untrimmed form.
    const QString text = literal.trimmed();
    return letters.match(text).hasMatch() && !k_Names.contains(text) && !keys.match(text).hasMatch()
        && !web.match(text).hasMatch();
}

// An object name written as an identifier names the object for lookups; one written as words
// is a page's title (the tool bar shows it).
bool isLookupName(const QString& literal)
{
    // The optional last character admits prefixes that get a suffix appended, such as "host-" or
    // "row_". "settingsPage" matches; "Settings" and "settings page" do not, so they are treated
    // as titles.
    static const QRegularExpression identifier(QStringLiteral("^[a-z][A-Za-z0-9]*[-_]?$"));
    return identifier.match(literal).hasMatch();
}

// Both path and text must match exactly. The path is the one readTree stores, relative to the
// root, and the text is a single literal, not the string it may be joined into.
bool exempt(const QString& path, const QString& text)
{
    return k_Exemptions.value(path).contains(text);
}

// "onHostAdded" -> "hostAdded": the signal a handler answers.
QString signalOf(const QString& handler)
{
    // The size test comes first because at(2) needs a third character. "online" fails on its
    // lower-case third letter and is not taken for a handler.
    if (handler.size() > 2 && handler.startsWith(QLatin1String("on")) && handler.at(2).isUpper()) {
        return handler.at(2).toLower() + handler.mid(3);
    }
    return QString();
}

// What Flow needs to know of a function or of a binding written as a block, once the tree walk is
// over. The return expressions are pointers into the syntax tree, so they are usable only while
// the File's engine lives.
struct Function
{
    QString name;
    // For a binding block, as for a Site.
    QString objectType;
    QString declaringType;
    // Kept in declaration order, since a parameter is identified by its index. A parameter without
    // a plain name holds an empty string, so the ones after it keep their positions.
    QStringList params;
    QSet<QString> locals;
    QList<ExpressionNode*> returns;
};

// A property of one of the sources' types, known by its type.
QString typed(const QString& type, const QString& name)
{
    // Gives keys such as "HostCard.caption", which sit in State::names beside plain names like
    // "caption". That lets one type's property be shown without touching a property of the same
    // name elsewhere.
    return type + QLatin1Char('.') + name;
}

// A local variable is known by its function and name, never by its name alone.
QString localKey(const Function* f, const QString& name)
{
    // The function's address makes the key unique, which holds because newFunction allocates each
    // Function separately and it never moves. An identifier cannot contain "#", so the key does
    // not collide with a plain variable or property name.
    return QStringLiteral("%1#%2").arg(quintptr(f)).arg(name);
}

// A value given a name: a binding, a declaration, an assignment or an object key. A local
// variable's name is its key (localKey); objectType is the type of the object a binding is
// written in, empty for the rest.
struct Site
{
    QString name;
    ExpressionNode* value;
    QString objectType = QString();
    // A property declared at the root of a file's type or of an inline component: that type.
    QString declaringType = QString();
};

// One call as written, recorded whether or not its arguments are shown. scan later looks up both
// names in State::params and follows the arguments at the indices found there.
struct Call
{
    QString name;
    QString dotted; // "ToolTip.show"
    QList<ExpressionNode*> args;
};

// All that is recorded of one QML or script source. An identifier read lands in exactly one of
// params, locals and readIn; a read that may be a handler's implicit parameter is in injected as
// well as in readIn.
struct File
{
    QString path;
    QString code;
    // Owns the memory of the syntax tree. The node pointers in the other members are valid only as
    // long as this engine, so the two must be kept and dropped together.
    std::unique_ptr<Engine> engine;
    QList<Site> sites;
    std::vector<std::unique_ptr<Function>> functions;
    // Leads from a function's syntax node to its record, which Flow::called uses to reach the
    // returns of a callback given to map.
    QHash<Node*, Function*> byNode;
    QList<Call> calls;
    // A read of a parameter of an enclosing function.
    QHash<IdentifierExpression*, QPair<Function*, int>> params;
    // A read of a local variable: its key.
    QHash<IdentifierExpression*, QString> locals;
    // A read of a name that is none of the above: the type (the file's, or an inline
    // component's) it is read in.
    QHash<IdentifierExpression*, QString> readIn;
    // The objects' ids: the type each names.
    QHash<QString, QString> ids;
    // A read inside a handler that declares no parameters: the signal it answers.
    QHash<IdentifierExpression*, QString> injected;
};

// Knowledge shared by all files. During the passes the sets of names and parameters only grow, and
// their entries come from the finite text of the sources, so the loop in scan has to end.
struct State
{
    // The types of the sources and their inline components; every other type is a stock one,
    // whose properties show only what k_ShownProperties names.
    QSet<QString> types { QStringLiteral("ListElement"), QStringLiteral("PropertyChanges") };
    // The properties each of these types declares at its root.
    QHash<QString, QSet<QString>> declared;
    // Shown names in three forms: plain ("text"), typed ("HostCard.caption") and local variable
    // keys.
    QSet<QString> names;
    // Per function, method or signal name, the indices of the parameters whose values are shown.
    QHash<QString, QSet<int>> params;
    // Keyed by the signal's name alone. When two types declare a signal of the same name, the one
    // collected later replaces the parameter list.
    QHash<QString, QStringList> signalParams;
    // The key makes a literal count once, although each pass walks the same values again and
    // several routes may lead to it.
    QHash<QPair<QString, int>, Finding> found; // by file and offset
    bool changed = false;

    // Sets changed only for a name that is really new. Setting it on every call would keep the
    // loop in scan running forever.
    void markName(const QString& name)
    {
        if (!name.isEmpty() && !names.contains(name)) {
            names.insert(name);
            changed = true;
        }
    }

    // Names whose values reach only object names (lookups, or a page's title).
    QSet<QString> lookupNames;
    // A name already known as shown is left alone, as being shown is the stronger state. A lookup
    // name may still become shown later; it then stands in both sets, and scan tests for shown
    // first.
    void markLookup(const QString& name)
    {
        if (!name.isEmpty() && !names.contains(name) && !lookupNames.contains(name)) {
            lookupNames.insert(name);
            changed = true;
        }
    }

    // Marks a handler's signal along with the handler. If onHostAdded(name) shows its parameter,
    // index 0 is marked for "onHostAdded" and "hostAdded", so the arguments of calls and C++ emits
    // of hostAdded are examined too.
    void markParam(const QString& callable, int index)
    {
        for (const QString& name : { callable, signalOf(callable) }) {
            if (!name.isEmpty() && !params[name].contains(index)) {
                params[name].insert(index);
                changed = true;
            }
        }
    }
};

// Joins the linked parts of a name, so an attached property comes out as "ToolTip.text", the form
// used in k_ShownProperties. A null id gives an empty string.
QString qualified(UiQualifiedId* id)
{
    QStringList parts;
    for (; id != nullptr; id = id->next) {
        parts << id->name.toString();
    }
    return parts.join(QLatin1Char('.'));
}

// Strips any number of enclosing parentheses, so that ("a") and (("a")) are handled like "a". Null
// comes back as null.
ExpressionNode* unnested(ExpressionNode* e)
{
    while (auto* n = cast<NestedExpression*>(e)) {
        e = n->expression;
    }
    return e;
}

FunctionExpression* asFunction(ExpressionNode* e)
{
    e = unnested(e);
    return e != nullptr ? e->asFunctionDefinition() : nullptr;
}

// Works from the last member down to the first name. If the chain starts with anything but an
// identifier, as in f().show, the whole result is empty, so a partial name can never match a
// dotted one.
QString dottedName(ExpressionNode* e)
{
    if (auto* id = cast<IdentifierExpression*>(e)) {
        return id->name.toString();
    }
    if (auto* m = cast<FieldMemberExpression*>(e)) {
        const QString base = dottedName(m->base);
        return base.isEmpty() ? QString() : base + QLatin1Char('.') + m->name.toString();
    }
    return QString();
}

// The first pass over a file. It keeps a stack of scopes and a stack of open objects while the
// tree is visited, and uses them to settle what each identifier means at the place where it is
// read. The visit methods return true so that the children are visited as well; the scopes and
// objects they push are taken off in the matching endVisit.
class Collector : public Visitor
{
public:
    Collector(File& file, State& state)
        : m_File(file), m_State(state), m_FileType(file.path.section(QLatin1Char('/'), -1).section(QLatin1Char('.'), 0, 0))
    {
    }

    // Raised by the parser library's depth callback. The records are then incomplete, so scan
    // reports the file and leaves it out of the passes.
    bool failed = false;

    void throwRecursionDepthError() override { failed = true; }

    bool visit(UiPublicMember* m) override
    {
        if (m->type == UiPublicMember::Signal) {
            QStringList params;
            for (UiParameterList* p = m->parameters; p != nullptr; p = p->next) {
                params << p->name.toString();
            }
            // The order matters: Flow::read turns a parameter's name into its index in this list.
            m_State.signalParams[m->name.toString()] = params;
            m_Scopes.append({ m, false, QString() });
            return true;
        }
        // Only the root object of a file or inline component has a declaring type. A property
        // declared on a nested object is not added to declared and stays known by its plain name.
        const QString declaring = m_Objects.isEmpty() ? QString() : m_Objects.last().declaringType;
        if (!declaring.isEmpty()) {
            m_State.declared[declaring].insert(m->name.toString());
        }
        // The statement is null for a property declared without a value. bindingStarts then
        // records no site and only opens the scope that endVisit closes.
        bindingStarts(m, m->name.toString(), m->statement, false, declaring);
        return true;
    }
    void endVisit(UiPublicMember* m) override { scopeEnds(m); }

    bool visit(UiScriptBinding* b) override
    {
        bindingStarts(b, qualified(b->qualifiedId), b->statement, true);
        return true;
    }
    void endVisit(UiScriptBinding* b) override { scopeEnds(b); }

    bool visit(FunctionExpression* f) override { return functionStarts(f); }
    void endVisit(FunctionExpression* f) override { scopeEnds(f); }
    bool visit(FunctionDeclaration* f) override { return functionStarts(f); }
    void endVisit(FunctionDeclaration* f) override { scopeEnds(f); }

    bool visit(ReturnStatement* r) override
    {
        // Belongs to the nearest function or binding block, so a return inside a callback is not
        // mistaken for the value of the binding around it.
        if (Function* f = innermostFunction(); f != nullptr && r->expression != nullptr) {
            f->returns.append(r->expression);
        }
        return true;
    }

    bool visit(PatternElement* e) override
    {
        if (!e->bindingIdentifier.isEmpty() && e->initializer != nullptr) {
            QString name = e->bindingIdentifier.toString();
            // A declared variable inside a function gets its own key. A declaration outside any
            // function, or a pattern element that is no declaration, keeps its plain name. The
            // name joins locals before the initializer and the following statements are visited,
            // so reads there resolve to it.
            if (e->scope != VariableScope::NoScope) {
                if (Function* f = innermostFunction()) {
                    f->locals.insert(name);
                    name = localKey(f, name);
                }
            }
            named(name, e->initializer);
        } else if (!e->bindingIdentifier.isEmpty() && e->scope != VariableScope::NoScope) {
            // A declaration without a value gives no site, but it must still be registered: it
            // hides outer names, and a later assignment finds its key through resolve.
            if (Function* f = innermostFunction()) {
                f->locals.insert(e->bindingIdentifier.toString());
            }
        }
        return true;
    }

    bool visit(UiObjectDefinition* d) override
    {
        objectStarts(qualified(d->qualifiedTypeNameId));
        return true;
    }
    void endVisit(UiObjectDefinition*) override { objectEnds(); }
    bool visit(UiObjectBinding* b) override
    {
        objectStarts(qualified(b->qualifiedTypeNameId));
        return true;
    }
    void endVisit(UiObjectBinding*) override { objectEnds(); }
    // The name waits in m_Component until the component's root object starts, which takes it as
    // its declaring type.
    bool visit(UiInlineComponent* c) override
    {
        m_State.types.insert(c->name.toString());
        m_Component = c->name.toString();
        return true;
    }

    // Object keys count as named values, so in { label: "Off" } the literal is followed once
    // "label" is shown, for instance as a combo box's text role.
    bool visit(PatternProperty* p) override
    {
        if (p->name != nullptr && p->initializer != nullptr) {
            named(p->name->asString(), p->initializer);
        }
        return true;
    }

    bool visit(BinaryExpression* b) override
    {
        // With += the right side becomes part of the value, so it is recorded like a plain
        // assignment.
        if (b->op == QSOperator::Assign || b->op == QSOperator::InplaceAdd) {
            QString target;
            if (auto* id = cast<IdentifierExpression*>(b->left)) {
                target = id->name.toString();
                // An assignment to a local variable is recorded under its key. Other identifiers,
                // parameters included, keep their plain name.
                if (const Ref ref = resolve(target); !ref.local.isEmpty()) {
                    target = ref.local;
                }
            } else if (auto* m = cast<FieldMemberExpression*>(b->left)) {
                target = m->name.toString();
            } else if (auto* a = cast<ArrayMemberExpression*>(b->left)) {
                // item["label"] = x is recorded as "label", just like item.label = x. A computed
                // key leaves the target empty, and named then records no site.
                if (auto* key = cast<StringLiteral*>(a->expression)) {
                    target = key->value.toString();
                }
            }
            named(target, b->right);
        }
        return true;
    }

    bool visit(CallExpression* c) override
    {
        Call call;
        ExpressionNode* callee = unnested(c->base);
        if (auto* id = cast<IdentifierExpression*>(callee)) {
            call.name = id->name.toString();
        } else if (auto* m = cast<FieldMemberExpression*>(callee)) {
            call.name = m->name.toString();
        }
        // Empty when the callee is not a plain chain of names; call.name may still be set, as for
        // f().show("...").
        call.dotted = dottedName(callee);
        for (ArgumentList* a = c->arguments; a != nullptr; a = a->next) {
            call.args.append(a->expression);
        }
        m_File.calls.append(call);
        return true;
    }

    bool visit(IdentifierExpression* id) override
    {
        const Ref ref = resolve(id->name.toString());
        if (ref.function != nullptr) {
            m_File.params.insert(id, { ref.function, ref.param });
        } else if (!ref.local.isEmpty()) {
            m_File.locals.insert(id, ref.local);
        } else {
            // Whether the signal really has a parameter of this name may depend on a file not yet
            // collected. Both possibilities are therefore stored, and Flow::read decides between
            // them.
            if (!ref.injectedSignal.isEmpty()) {
                m_File.injected.insert(id, ref.injectedSignal);
            }
            m_File.readIn.insert(id, currentType());
        }
        return true;
    }

private:
    // Opened by a signal declaration, a binding or a function. For a binding written as a single
    // expression function stays null; for a binding block it is set while functionNode stays
    // false, as the block has no parameters of its own.
    struct Scope
    {
        Node* owner;
        bool functionNode;
        QString injectedSignal;
        Function* function = nullptr;
    };

    // What an identifier names: a parameter, a local variable, a parameter injected into a
    // handler, or (none of these) a property or function known by its name.
    struct Ref
    {
        Function* function = nullptr;
        int param = -1;
        QString local;
        QString injectedSignal;
    };

    struct Object
    {
        QString type;
        // The type this object is the root of: the file's, or an inline component's.
        QString declaringType;
    };

    File& m_File;
    State& m_State;
    // The file name up to its first dot: "app/gui/HostCard.qml" gives "HostCard", the name under
    // which other files use the type.
    const QString m_FileType;
    QList<Scope> m_Scopes;
    QList<Object> m_Objects;
    // Set only between an inline component's start and the start of its root object.
    QString m_Component;
    // The Binding element being read: its target property, and its value.
    QHash<int, QPair<QString, ExpressionNode*>> m_BindingElements;
    // Function expressions named by what they are bound to.
    QHash<FunctionExpression*, QString> m_Names;

    Ref resolve(const QString& name) const
    {
        // A function's own parameters hide the ones its handler would inject.
        bool injects = true;
        // Goes from the innermost scope outwards, so the nearest declaration wins. Within one
        // function, parameters are tried before local variables.
        for (qsizetype i = m_Scopes.size() - 1; i >= 0; i--) {
            const Scope& scope = m_Scopes.at(i);
            if (scope.function != nullptr) {
                const int index = int(scope.function->params.indexOf(name));
                if (index >= 0) {
                    return Ref { scope.function, index, QString(), QString() };
                }
                if (scope.function->locals.contains(name)) {
                    return Ref { nullptr, -1, localKey(scope.function, name), QString() };
                }
            }
            // Comes after the scope's own variables, so a variable declared in a handler's block
            // hides an implicit parameter of the same name.
            if (injects && !scope.injectedSignal.isEmpty()) {
                return Ref { nullptr, -1, QString(), scope.injectedSignal };
            }
            // Once the walk has passed a real function, handlers further out no longer inject.
            // Parameters and variables of the outer scopes are still found.
            injects = injects && !scope.functionNode;
        }
        // An empty Ref means that the name is not bound in any enclosing scope; the caller then
        // treats it as a property or function.
        return Ref();
    }

    void objectStarts(const QString& type)
    {
        // Stays empty for ordinary nested objects. A waiting component name goes first and is
        // cleared at once, so that the component's children are not taken for its root.
        QString declaring;
        if (!m_Component.isEmpty()) {
            declaring = m_Component;
            m_Component.clear();
        } else if (m_Objects.isEmpty()) {
            declaring = m_FileType;
        }
        m_Objects.append({ type, declaring });
    }

    // The nearest enclosing root decides, so a read inside an inline component refers to that
    // component and not to the file around it. Scripts have no objects and fall back to the file's
    // name.
    QString currentType() const
    {
        for (qsizetype i = m_Objects.size() - 1; i >= 0; i--) {
            if (!m_Objects.at(i).declaringType.isEmpty()) {
                return m_Objects.at(i).declaringType;
            }
        }
        return m_FileType;
    }

    void objectEnds()
    {
        // Binding { property: "text"; value: ... } shows its value as that property would.
        const int depth = int(m_Objects.size());
        // The depth is taken before the object is removed, so it equals the one bindingStarts
        // used. Waiting for the object's end allows property and value to come in either order,
        // and take clears the entry for the next Binding at this depth.
        if (m_BindingElements.contains(depth)) {
            const auto [property, value] = m_BindingElements.take(depth);
            if (!property.isEmpty() && value != nullptr) {
                m_File.sites.append({ property, value });
            }
        }
        m_Objects.removeLast();
    }

    Function* newFunction(Node* node, const QString& name)
    {
        // Each Function has its own allocation, since the scopes, byNode and the keys of local
        // variables hold its address while the vector grows.
        m_File.functions.push_back(std::make_unique<Function>());
        Function* f = m_File.functions.back().get();
        f->name = name;
        m_File.byNode.insert(node, f);
        return f;
    }

    Function* innermostFunction() const
    {
        for (qsizetype i = m_Scopes.size() - 1; i >= 0; i--) {
            if (m_Scopes.at(i).function != nullptr) {
                return m_Scopes.at(i).function;
            }
        }
        return nullptr;
    }

    // A function is not a value to follow in itself: it takes the name, and its returns are
    // followed when that name is shown. m_Names must be filled before the function node is
    // visited, which holds because parents are visited before their children.
    void named(const QString& name, ExpressionNode* value)
    {
        if (FunctionExpression* f = asFunction(value)) {
            m_Names.insert(f, name);
        } else if (!name.isEmpty()) {
            m_File.sites.append({ name, value });
        }
    }

    // Each path through here opens one scope for the owner, which the owner's endVisit closes. A
    // statement that is neither an expression nor a block opens the scope and records nothing.
    void bindingStarts(Node* owner, const QString& name, Statement* statement, bool objectBinding,
                       const QString& declaringType = QString())
    {
        Scope scope { owner, false, QString() };
        const QString type = objectBinding && !m_Objects.isEmpty() ? m_Objects.last().type : QString();
        // An id is a name and not a value, so no site is recorded. For the root of HostCard.qml
        // the id maps to "HostCard"; for a nested Rectangle it maps to "Rectangle".
        if (objectBinding && name == QLatin1String("id") && !m_Objects.isEmpty()) {
            if (auto* e = cast<ExpressionStatement*>(statement)) {
                if (auto* id = cast<IdentifierExpression*>(e->expression)) {
                    const Object& object = m_Objects.last();
                    m_File.ids.insert(id->name.toString(), object.declaringType.isEmpty() ? object.type : object.declaringType);
                }
            }
            m_Scopes.append(scope);
            return;
        }
        if (auto* e = cast<ExpressionStatement*>(statement)) {
            // A handler written as a function declares its own parameters, so nothing is injected
            // into its scope.
            if (FunctionExpression* f = asFunction(e->expression)) {
                m_Names.insert(f, name);
            } else {
                m_File.sites.append({ name, e->expression, type, declaringType });
                // Empty unless the name has the form of a handler, so ordinary bindings inject
                // nothing.
                scope.injectedSignal = signalOf(name);
                auto* literal = cast<StringLiteral*>(unnested(e->expression));
                // The role a combo box shows.
                if (name == QLatin1String("textRole") && literal != nullptr) {
                    // Inserted without setting changed, which is enough because collecting ends
                    // before the first pass. After textRole: "label", the values under the key
                    // "label" are followed.
                    m_State.names.insert(literal->value.toString());
                }
                if (type == QLatin1String("Binding")) {
                    // The first of the two bindings creates the entry, with an empty name and a
                    // null value. objectEnds uses it only when both have been filled in.
                    auto& element = m_BindingElements[int(m_Objects.size())];
                    if (name == QLatin1String("property") && literal != nullptr) {
                        element.first = literal->value.toString();
                    } else if (name == QLatin1String("value")) {
                        element.second = e->expression;
                    }
                }
            }
        } else if (cast<Block*>(statement) != nullptr) {
            // A binding block: what it returns is its value.
            scope.function = newFunction(owner, name);
            scope.function->objectType = type;
            scope.function->declaringType = declaringType;
            scope.injectedSignal = signalOf(name);
        }
        m_Scopes.append(scope);
    }

    bool functionStarts(FunctionExpression* f)
    {
        // A function's own name goes before the one it is bound to. With neither, the name is
        // empty and calls cannot be matched to it.
        Function* function = newFunction(f, f->name.isEmpty() ? m_Names.value(f) : f->name.toString());
        for (FormalParameterList* p = f->formals; p != nullptr; p = p->next) {
            function->params << (p->element != nullptr ? p->element->bindingIdentifier.toString() : QString());
        }
        m_Scopes.append({ f, true, QString(), function });
        return true;
    }

    void scopeEnds(Node* owner)
    {
        // Pops only a scope that this very node opened, so an endVisit without a matching scope
        // leaves the stack as it is.
        if (!m_Scopes.isEmpty() && m_Scopes.last().owner == owner) {
            m_Scopes.removeLast();
        }
    }
};

// Follows an expression back to what can become its value. Literals go to State::found and names
// are marked, but a marked name is not pursued here: scan walks its sites and returns itself.
// Names that refer to each other in a circle therefore cause no endless recursion. The caller sets
// lookup before a walk and resets it afterwards.
class Flow
{
public:
    Flow(File& file, State& state) : m_File(file), m_State(state) {}

    // While the values followed go to object names only: a literal written as an identifier
    // is no text there, and what they read reaches object names too.
    bool lookup = false;

    void value(ExpressionNode* e)
    {
        e = unnested(e);
        if (e == nullptr) {
            return;
        }
        if (auto* s = cast<StringLiteral*>(e)) {
            leaf(e, s->value.toString());
        } else if (auto* t = cast<TemplateLiteral*>(e)) {
            QString text;
            // The fixed parts are joined into one finding, while the embedded expressions are
            // followed on their own: `Found ${n} hosts` gives "Found  hosts" and a read of n. The
            // last part has no expression, and value ignores null.
            for (TemplateLiteral* part = t; part != nullptr; part = part->next) {
                text += part->value.toString();
                value(part->expression);
            }
            leaf(e, text);
        } else if (auto* c = cast<ConditionalExpression*>(e)) {
            // Both branches can be the result. The condition is not followed, since its value is
            // not shown.
            value(c->ok);
            value(c->ko);
        } else if (auto* b = cast<BinaryExpression*>(e)) {
            // These operators can pass on either operand: for name || "Unknown" the name is marked
            // and the literal recorded. Comparisons and the like end in the default branch, so the
            // literal in state === "busy" is not reported.
            switch (b->op) {
            case QSOperator::Add:
            case QSOperator::Or:
            case QSOperator::And:
            case QSOperator::Coalesce:
                value(b->left);
                value(b->right);
                break;
            case QSOperator::Assign:
            case QSOperator::InplaceAdd:
                value(b->right);
                break;
            default:
                break;
            }
        } else if (auto* comma = cast<Expression*>(e)) {
            // A comma expression yields its last operand; the others are evaluated and dropped.
            value(comma->right);
        } else if (auto* id = cast<IdentifierExpression*>(e)) {
            read(id);
        } else if (auto* m = cast<FieldMemberExpression*>(e)) {
            member(m);
        } else if (auto* a = cast<ArrayMemberExpression*>(e)) {
            // An element comes out of the list, so the list is followed and the index is not.
            value(a->base);
        } else if (auto* array = cast<ArrayPattern*>(e)) {
            // Holes in an array have no element. Object literals among the elements are not opened
            // here, because the Collector has already recorded their keys as sites.
            for (PatternElementList* l = array->elements; l != nullptr; l = l->next) {
                if (l->element != nullptr) {
                    value(l->element->initializer);
                }
            }
        } else if (auto* call = cast<CallExpression*>(e)) {
            called(call);
        }
    }

    void returnsOf(Function* f)
    {
        for (ExpressionNode* r : std::as_const(f->returns)) {
            value(r);
        }
    }

private:
    File& m_File;
    State& m_State;

    // Keeps the two kinds of walk apart: what feeds an object name becomes a lookup name, so
    // identifiers found through it are not reported as texts.
    void mark(const QString& name)
    {
        if (lookup) {
            m_State.markLookup(name);
        } else {
            m_State.markName(name);
        }
    }

    void leaf(ExpressionNode* e, const QString& text)
    {
        // Skipped for this route only. If the same literal also reaches a shown property, a walk
        // with lookup off records it.
        if (lookup && isLookupName(text)) {
            return;
        }
        // The offset of the first token identifies the literal within its file, and the line is
        // what the finding prints.
        const SourceLocation at = e->firstSourceLocation();
        const QPair<QString, int> key { m_File.path, int(at.offset) };
        if (!m_State.found.contains(key)) {
            m_State.found.insert(key, Finding { m_File.path, int(at.startLine), text });
        }
    }

    // object.name: a property of the object's type when the object is one of the file's ids and
    // its type declares the name, else whatever property of that name.
    void member(FieldMemberExpression* m)
    {
        const QString name = m->name.toString();
        if (auto* base = cast<IdentifierExpression*>(unnested(m->base))) {
            const QString type = m_File.ids.value(base->name.toString());
            if (!type.isEmpty() && m_State.declared.value(type).contains(name)) {
                // With an id "card" of type HostCard that declares caption, card.caption marks
                // "HostCard.caption" only. Captions of other types stay unaffected.
                mark(typed(type, name));
                return;
            }
        }
        mark(name);
    }

    void read(IdentifierExpression* id)
    {
        const QString name = id->name.toString();
        if (m_File.params.contains(id)) {
            const auto [function, index] = m_File.params.value(id);
            // The text comes from the callers, so the parameter's index is marked and scan then
            // follows that argument in each matching call. An unnamed function has no calls that
            // could be matched.
            if (!function->name.isEmpty()) {
                m_State.markParam(function->name, index);
            }
            return;
        }
        if (m_File.locals.contains(id)) {
            mark(m_File.locals.value(id));
            return;
        }
        if (m_File.injected.contains(id)) {
            const QString signal = m_File.injected.value(id);
            // The index is -1 when the signal is unknown or has no such parameter; the name is
            // then just a property. Even after a match the plain name is marked below, as the two
            // cannot be told apart for certain.
            const int index = int(m_State.signalParams.value(signal).indexOf(name));
            if (index >= 0) {
                m_State.markParam(signal, index);
            }
        }
        const QString type = m_File.readIn.value(id);
        // The typed key reaches the property's bindings on objects of this type. The plain name is
        // marked in addition, because assignments and object keys are recorded without a type.
        if (m_State.declared.value(type).contains(name)) {
            mark(typed(type, name));
        }
        mark(name);
    }

    void called(CallExpression* call)
    {
        ExpressionNode* callee = unnested(call->base);
        QList<ExpressionNode*> args;
        for (ArgumentList* a = call->arguments; a != nullptr; a = a->next) {
            args.append(a->expression);
        }
        if (auto* id = cast<IdentifierExpression*>(callee)) {
            const QString name = id->name.toString();
            // A marked text is complete as it stands, so the walk ends without looking at the
            // arguments.
            if (k_QmlMarks.contains(name)) {
                return;
            }
            if (name == QLatin1String("String")) {
                for (ExpressionNode* a : std::as_const(args)) {
                    value(a);
                }
                return;
            }
            // Marking the function's name makes scan follow its return values. The arguments are
            // not followed here; they matter only if the function returns a parameter, which read
            // then marks.
            mark(name);
            return;
        }
        auto* m = cast<FieldMemberExpression*>(callee);
        if (m == nullptr) {
            return;
        }
        const QString name = m->name.toString();
        // In "%1 of %2".arg(a) both the pattern and the argument end up in the result, so both are
        // followed.
        if (name == QLatin1String("arg") || name == QLatin1String("concat")) {
            value(m->base);
            for (ExpressionNode* a : std::as_const(args)) {
                value(a);
            }
        } else if (name == QLatin1String("replace") || name == QLatin1String("replaceAll")) {
            value(m->base);
            // Only the second argument is put into the result; the first is merely searched for.
            if (args.size() > 1) {
                value(args.at(1));
            }
        } else if (k_ValueMethods.contains(name)) {
            value(m->base);
            // The result of map consists of what its callback returns, so those returns are
            // followed as well. This works for a function written in place, not for one passed by
            // name.
            if (name == QLatin1String("map") && !args.isEmpty()) {
                if (FunctionExpression* f = asFunction(args.first())) {
                    if (Function* function = m_File.byNode.value(f)) {
                        returnsOf(function);
                    }
                }
            }
        } else {
            mark(name);
        }
    }
};

bool shown(const State& state, const QString& name)
{
    return state.names.contains(name);
}

// A value bound to name (see Site). A binding on an object of a stock type sets a stock
// property: shown only when it is one of the stock shown ones. A binding on an object of one of
// the sources' types that declares the property: shown when that type's property is.
bool shown(const State& state, const QString& name, const QString& objectType, const QString& declaringType)
{
    // A property declared at a type's root can be reached in two ways: by its plain name, or
    // through an id or a read that knows the type.
    if (!declaringType.isEmpty()) {
        return shown(state, name) || shown(state, typed(declaringType, name));
    }
    if (!objectType.isEmpty()) {
        // The set of marked names is deliberately not consulted: if "state" becomes a shown name
        // somewhere, the state of a Rectangle still does not count.
        if (!state.types.contains(objectType)) {
            return k_ShownProperties.contains(name);
        }
        // The type's own declaration settles it, so a shown "caption" of another type has no
        // effect here.
        if (state.declared.value(objectType).contains(name)) {
            return shown(state, typed(objectType, name));
        }
    }
    // Remaining are values without an object type and properties that a source type does not
    // declare itself, such as inherited ones. The entries of a ListElement also end here, since
    // that type declares nothing.
    return shown(state, name);
}

// Returns null after adding the parser's messages to errors. The returned tree belongs to
// file.engine, so it outlives the lexer and parser created here but not the File.
Node* parse(File& file, QStringList* errors)
{
    const bool qml = file.path.endsWith(QLatin1String(".qml"));
    if (!qml) {
        // The engine reads a script's pragmas and imports before its parser does.
        static const QRegularExpression directive(QStringLiteral("^\\s*\\.(pragma|import)\\b[^\\n]*"),
                                                  QRegularExpression::MultilineOption);
        file.code.replace(directive, QString());
    }
    file.engine = std::make_unique<Engine>();
    Lexer lexer(file.engine.get());
    // Line counting starts at 1, so the lines in findings and errors match those of an editor. The
    // last argument selects QML or plain script rules.
    lexer.setCode(file.code, 1, qml);
    Parser parser(file.engine.get());
    // Each kind of source has its own grammar entry: a QML document, a module for .mjs, and a
    // program for other scripts.
    const bool ok = qml ? parser.parse() : file.path.endsWith(QLatin1String(".mjs")) ? parser.parseModule() : parser.parseProgram();
    if (!ok) {
        for (const DiagnosticMessage& m : parser.diagnosticMessages()) {
            errors->append(QStringLiteral("%1:%2: %3").arg(file.path).arg(m.loc.startLine).arg(m.message));
        }
        return nullptr;
    }
    return parser.rootNode();
}

// The C++ text with its comments blanked, lines kept.
QString withoutComments(const QString& code)
{
    // Characters are overwritten and never removed, so offsets and line numbers in the result
    // equal those in the source. scan depends on this for its findings.
    QString out = code;
    for (qsizetype i = 0; i < out.size(); i++) {
        const QChar c = out.at(i);
        if (c == QLatin1Char('"') || c == QLatin1Char('\'')) {
            for (i++; i < out.size() && out.at(i) != c && out.at(i) != QLatin1Char('\n'); i++) {
                if (out.at(i) == QLatin1Char('\\')) {
                    i++;
                }
            }
        } else if (out.mid(i, 2) == QLatin1String("//")) {
            for (; i < out.size() && out.at(i) != QLatin1Char('\n'); i++) {
                out[i] = QLatin1Char(' ');
            }
        } else if (out.mid(i, 2) == QLatin1String("/*")) {
            for (; i < out.size() && out.mid(i, 2) != QLatin1String("*/"); i++) {
                // Line breaks inside a block comment stay, because scan counts them to find a
                // literal's line.
                if (out.at(i) != QLatin1Char('\n')) {
                    out[i] = QLatin1Char(' ');
                }
            }
            // The closing mark is two characters long and both are blanked. An unclosed comment
            // runs to the end of the text, where nothing is left to blank.
            if (i < out.size()) {
                out[i] = out[i + 1] = QLatin1Char(' ');
                i++;
            }
        }
    }
    return out;
}

// From an opening parenthesis: the end of the string or character literal at i.
qsizetype literalEnd(const QString& code, qsizetype i)
{
    // A backslash skips the next character, so \" does not close the literal. If no closing quote
    // follows, the result lies at or past the end of the text, and the callers' loops stop there.
    const QChar quote = code.at(i);
    for (i++; i < code.size() && code.at(i) != quote; i++) {
        if (code.at(i) == QLatin1Char('\\')) {
            i++;
        }
    }
    return i;
}

// The arguments of the call whose opening parenthesis stands at open, as [start, end) pairs.
QList<QPair<qsizetype, qsizetype>> argumentsAt(const QString& code, qsizetype open)
{
    // The opening parenthesis itself raises depth to 1, and only commas at that depth separate
    // arguments. In "f(a, g(b, c))" with open at 1 the result is [2, 3) and [4, 12), as the comma
    // inside g stands at depth 2.
    QList<QPair<qsizetype, qsizetype>> args;
    int depth = 0;
    qsizetype start = open + 1;
    for (qsizetype i = open; i < code.size(); i++) {
        const QChar c = code.at(i);
        if (c == QLatin1Char('"') || c == QLatin1Char('\'')) {
            i = literalEnd(code, i);
        } else if (c == QLatin1Char('(') || c == QLatin1Char('{') || c == QLatin1Char('[')) {
            depth++;
        } else if (c == QLatin1Char(')') || c == QLatin1Char('}') || c == QLatin1Char(']')) {
            if (--depth == 0) {
                // For "()" the position equals start and nothing has been gathered, so the list
                // stays empty instead of holding one empty argument.
                if (i > start || !args.isEmpty()) {
                    args.append({ start, i });
                }
                return args;
            }
        } else if (c == QLatin1Char(',') && depth == 1) {
            args.append({ start, i });
            start = i + 1;
        }
    }
    // The text ended before the call was closed; the result holds the arguments completed so far.
    return args;
}

// The literals of code[start, end) outside the translation calls: offset and text.
QList<QPair<qsizetype, QString>> unmarkedLiterals(const QString& code, qsizetype start, qsizetype end)
{
    QList<QPair<qsizetype, QString>> found;
    for (qsizetype i = start; i < end; i++) {
        const QChar c = code.at(i);
        if (c == QLatin1Char('"')) {
            const qsizetype close = literalEnd(code, i);
            // The text is taken as written in the source, with its escape sequences not decoded.
            // Adjacent literals are separate entries.
            found.append({ i, code.mid(i + 1, close - i - 1) });
            i = close;
        } else if (c == QLatin1Char('\'')) {
            i = literalEnd(code, i);
        } else if (c.isLetter() || c == QLatin1Char('_')) {
            // Reads a whole word before comparing, so the end of a longer name such as "str" is
            // not taken for a call of tr.
            qsizetype j = i;
            while (j < end && (code.at(j).isLetterOrNumber() || code.at(j) == QLatin1Char('_'))) {
                j++;
            }
            const QString word = code.mid(i, j - i);
            qsizetype k = j;
            while (k < end && code.at(k).isSpace()) {
                k++;
            }
            if (k < end && code.at(k) == QLatin1Char('(') && k_CppMarks.contains(word)) {
                const auto args = argumentsAt(code, k);
                // Continues at the closing parenthesis, or at the opening one if there are no
                // arguments. Literals nested anywhere in a translation call are thus passed over.
                i = args.isEmpty() ? k : args.last().second;
            } else {
                // One short of the word's end, as the loop adds one itself.
                i = j - 1;
            }
        }
    }
    return found;
}

} // namespace

QString Finding::toString() const
{
    return QStringLiteral("%1:%2: '%3' is shown but not marked for translation").arg(path).arg(line).arg(text);
}

QList<Source> readTree(const QString& root, const QStringList& folders)
{
    QList<Source> sources;
    for (const QString& folder : folders) {
        QDirIterator it(root + QLatin1Char('/') + folder, { "*.qml", "*.js", "*.mjs", "*.cpp", "*.h" }, QDir::Files,
                        QDirIterator::Subdirectories);
        while (it.hasNext()) {
            const QString path = it.next();
            QFile file(path);
            if (file.open(QIODevice::ReadOnly)) {
                // Cutting off the root and the slash after it gives paths such as
                // "app/gui/HostCard.qml", the form the keys of k_Exemptions have. A file that
                // cannot be opened is left out of the list.
                sources.append({ path.mid(root.size() + 1), QString::fromUtf8(file.readAll()) });
            }
        }
    }
    // Directory iteration promises no order. Sorting makes the order of collecting and of the
    // error messages the same on each run.
    std::sort(sources.begin(), sources.end(), [](const Source& a, const Source& b) { return a.path < b.path; });
    return sources;
}

// Expects errors to be non-null and appends to it. A file that cannot be parsed or is nested too
// deeply adds messages there and yields no findings of its own, while the other files are still
// examined.
QList<Finding> scan(const QList<Source>& sources, QStringList* errors)
{
    State state;
    for (const QString& name : k_ShownProperties) {
        state.names.insert(name);
    }
    for (auto it = k_ShownCalls.cbegin(); it != k_ShownCalls.cend(); ++it) {
        state.params[it.key()].insert(it.value());
    }

    for (const Source& source : sources) {
        if (source.path.endsWith(QLatin1String(".qml"))) {
            // Removes the folders and the four characters of ".qml". The type is known even if its
            // file then fails to parse.
            state.types.insert(source.path.section(QLatin1Char('/'), -1).chopped(4));
        }
    }

    std::vector<std::unique_ptr<File>> files;
    // Points into the caller's list, which stays unchanged and alive during the call.
    QList<const Source*> cpp;
    for (const Source& source : sources) {
        if (source.path.endsWith(QLatin1String(".cpp")) || source.path.endsWith(QLatin1String(".h"))) {
            cpp.append(&source);
            continue;
        }
        auto file = std::make_unique<File>();
        file->path = source.path;
        file->code = source.text;
        Node* root = parse(*file, errors);
        if (root == nullptr) {
            continue;
        }
        Collector collector(*file, state);
        root->accept(&collector);
        if (collector.failed) {
            errors->append(file->path + QStringLiteral(": nested too deeply to read"));
            continue;
        }
        files.push_back(std::move(file));
    }

    // Until no new name or parameter turns out to be shown.
    do {
        // A name marked in one file may belong to a site already passed in this round, hence the
        // repetition. With text: hint the first pass marks "hint", and the value bound to hint is
        // walked later in that pass or in the next.
        state.changed = false;
        for (const auto& file : files) {
            Flow flow(*file, state);
            for (const Site& site : std::as_const(file->sites)) {
                if (shown(state, site.name, site.objectType, site.declaringType)) {
                    // Not one of the stock shown properties, so objectName arrives here only after
                    // something shown has read it. Its values then serve lookups as well, and
                    // those written as identifiers are let through.
                    flow.lookup = site.name == QLatin1String("objectName");
                    // Bindings on objects are left out of this second case; declarations,
                    // assignments and object keys carry no object type and are followed.
                    flow.value(site.value);
                } else if (state.lookupNames.contains(site.name) && site.objectType.isEmpty()) {
                    flow.lookup = true;
                    flow.value(site.value);
                }
                // Must be reset before the calls below, whose arguments are followed as shown
                // text.
                flow.lookup = false;
            }
            for (const auto& function : file->functions) {
                if (!function->name.isEmpty()
                    && shown(state, function->name, function->objectType, function->declaringType)) {
                    flow.lookup = function->name == QLatin1String("objectName");
                    flow.returnsOf(function.get());
                } else if (state.lookupNames.contains(function->name)) {
                    flow.lookup = true;
                    flow.returnsOf(function.get());
                }
                flow.lookup = false;
            }
            for (const Call& call : std::as_const(file->calls)) {
                // A stock call is found by its last name, so both ToolTip.show(...) and
                // tip.show(...) match "show". Where the two names are equal, the union holds each
                // index once.
                const QSet<int> indices = state.params.value(call.name) + state.params.value(call.dotted);
                for (int index : indices) {
                    // A call may pass fewer arguments than the function declares.
                    if (index < call.args.size()) {
                        flow.value(call.args.at(index));
                    }
                }
            }
        }
    } while (state.changed);

    // The C++ side: what a shown signal parameter receives where the signal is emitted.
    static const QRegularExpression emitted(QStringLiteral("\\b(?:emit|Q_EMIT)\\s+(\\w+)\\s*\\("));
    // Runs once, after the loop: State::params is final by then, and nothing found in C++ marks
    // further names.
    for (const Source* source : std::as_const(cpp)) {
        const QString code = withoutComments(source->text);
        for (auto it = emitted.globalMatch(code); it.hasNext();) {
            const QRegularExpressionMatch m = it.next();
            // Matched by the signal's name alone, whichever class emits it.
            const QSet<int> indices = state.params.value(m.captured(1));
            if (indices.isEmpty()) {
                continue;
            }
            // The pattern ends with the opening parenthesis, so that stands one before the end of
            // the match.
            const auto args = argumentsAt(code, m.capturedEnd() - 1);
            for (int index : indices) {
                if (index >= args.size()) {
                    continue;
                }
                auto [start, end] = args.at(index);
                // A variable passed on: what it was last given before.
                static const QRegularExpression variable(QStringLiteral("^\\s*(\\w+)\\s*$"));
                const QRegularExpressionMatch named = variable.match(code.mid(start, end - start));
                if (named.hasMatch()) {
                    // The lookahead rejects comparisons: "message = x" matches and "message == x"
                    // does not.
                    const QRegularExpression given(QStringLiteral("\\b%1\\s*=(?!=)").arg(named.captured(1)));
                    const qsizetype at = code.lastIndexOf(given, start);
                    // Skips a variable with no earlier assignment, or one whose nearest assignment
                    // lies too far up: 40 line breaks in between are accepted, 41 are not.
                    if (at < 0 || code.mid(at, start - at).count(QLatin1Char('\n')) > 40) {
                        continue;
                    }
                    start = code.indexOf(QLatin1Char('='), at) + 1;
                    // Without a semicolon the end becomes -1, and unmarkedLiterals then returns
                    // nothing.
                    end = code.indexOf(QLatin1Char(';'), start);
                }
                for (const auto& [offset, text] : unmarkedLiterals(code, start, end)) {
                    // The first line has no line break before it, hence the added one.
                    const int line = int(code.left(offset).count(QLatin1Char('\n'))) + 1;
                    state.found.insert({ source->path, int(offset) }, Finding { source->path, line, text });
                }
            }
        }
    }

    QList<Finding> findings;
    for (const Finding& f : std::as_const(state.found)) {
        // The filter comes last, so the walks record whatever is shown, and product names, key
        // combinations, web paths and exempted texts are dropped in this one place.
        if (isText(f.text) && !exempt(f.path, f.text)) {
            findings.append(f);
        }
    }
    // The hash has no fixed order. Sorting by path, line and text gives the same report for the
    // same sources.
    std::sort(findings.begin(), findings.end(), [](const Finding& a, const Finding& b) {
        return a.path != b.path ? a.path < b.path : a.line != b.line ? a.line < b.line : a.text < b.text;
    });
    return findings;
}

} // namespace ShownLiterals

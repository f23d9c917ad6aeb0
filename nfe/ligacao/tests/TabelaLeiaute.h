#pragma once
// The classes' property lists read back from the same macros the classes are written from, and the
// check of each list against the element and attribute names of a layout schema, in their order.

#include "nfe/ligacao/Mecanismo.h"

#include <libxml/parser.h>
#include <libxml/tree.h>

#include <QString>
#include <QStringList>

#include <algorithm>
#include <map>
#include <set>
#include <string>
#include <vector>

namespace teste {

struct Propriedade
{
    char tipo; // A attribute, T text, C child, N child in another namespace, L owned list
    std::string nome;
    std::string classe;
};
using Tabela = std::map<std::string, std::vector<Propriedade>>;

#define P_A(n) teste::Propriedade{'A', #n, {}},
#define P_T(n) teste::Propriedade{'T', #n, {}},
#define P_C(n, C) teste::Propriedade{'C', #n, #C},
#define P_CN(n, C, U) teste::Propriedade{'N', #n, #C},
#define P_L(n, L, C) teste::Propriedade{'L', #n, #C},
#define P_NADA(...)
// One class of a table: its name and the properties of the list `P`.
#define ENTRADA_DE(P, C) {#C, {P(P_A, P_T, P_C, P_CN, P_L, P_NADA, P_NADA)}},
#define ENTRADA(C) ENTRADA_DE(NFE_PROPS_##C, C)

inline bool ehXs(xmlNode *no, const char *nome)
{
    return no->type == XML_ELEMENT_NODE && xmlStrcmp(no->name, BAD_CAST nome) == 0;
}

inline std::string atributoXs(xmlNode *no, const char *nome)
{
    xmlChar *v = xmlGetProp(no, BAD_CAST nome);
    std::string s = v ? reinterpret_cast<const char *>(v) : "";
    xmlFree(v);
    return s;
}

class Esquema
{
public:
    explicit Esquema(const QString &arquivo)
    {
        doc_ = xmlReadFile(arquivo.toLocal8Bit().constData(), nullptr, XML_PARSE_NONET);
        if (doc_)
            for (xmlNode *n = xmlDocGetRootElement(doc_)->children; n; n = n->next)
                if (ehXs(n, "complexType"))
                    tipos_[atributoXs(n, "name")] = n;
    }
    Esquema(const Esquema &) = delete;
    Esquema &operator=(const Esquema &) = delete;
    ~Esquema() { xmlFreeDoc(doc_); }
    bool carregado() const { return doc_ != nullptr; }
    xmlNode *tipo(const std::string &nome) const
    {
        auto i = tipos_.find(nome);
        return i == tipos_.end() ? nullptr : i->second;
    }
    // The complex type of an element (inline or named), or none for a simple one.
    xmlNode *tipoDe(xmlNode *elemento) const
    {
        const std::string t = atributoXs(elemento, "type");
        if (!t.empty())
            return tipo(t);
        for (xmlNode *n = elemento->children; n; n = n->next)
            if (ehXs(n, "complexType"))
                return n;
        return nullptr;
    }
    // Elements (in the schema's order) and attributes directly under a type, through its sequences
    // and choices.
    static void membros(xmlNode *tipo, std::vector<std::pair<std::string, xmlNode *>> &elementos,
                        std::set<std::string> &atributos)
    {
        for (xmlNode *n = tipo ? tipo->children : nullptr; n; n = n->next) {
            if (ehXs(n, "element"))
                elementos.emplace_back(atributoXs(n, "name"), n);
            else if (ehXs(n, "attribute"))
                atributos.insert(atributoXs(n, "name"));
            else if (n->type == XML_ELEMENT_NODE && !ehXs(n, "annotation"))
                membros(n, elementos, atributos);
        }
    }

private:
    xmlDoc *doc_ = nullptr;
    std::map<std::string, xmlNode *> tipos_;
};

// Every property of `classe` names an attribute or element of `tipo`, the elements in the schema's
// order, every element and attribute of `tipo` has its property (but those of `posteriores`, added by
// later revisions of the layout), and the same for every class below it; `vistas` gathers the classes
// reached.
inline void confere(const Tabela &tabela, const Esquema &esquema, const std::string &classe, xmlNode *tipo,
                    const std::string &caminho, std::set<std::string> &vistas, QStringList &erros,
                    const std::set<std::string> &posteriores = {})
{
    const auto entrada = tabela.find(classe);
    if (entrada == tabela.end()) {
        erros << QString::fromStdString(caminho + ": class " + classe + " not in the test's list");
        return;
    }
    vistas.insert(classe);
    std::vector<std::pair<std::string, xmlNode *>> elementos;
    std::set<std::string> atributos;
    Esquema::membros(tipo, elementos, atributos);
    size_t ultimo = 0;
    for (const Propriedade &p : entrada->second) {
        const std::string onde = caminho + "/" + p.nome;
        if (p.tipo == 'A') {
            if (!atributos.count(p.nome))
                erros << QString::fromStdString(onde + ": no such attribute");
            continue;
        }
        if (p.tipo == 'N') // the signature, bound by its own schema
            continue;
        auto e = std::find_if(elementos.begin(), elementos.end(),
                              [&](const auto &x) { return x.first == p.nome; });
        if (e == elementos.end()) {
            erros << QString::fromStdString(onde + ": no such element");
            continue;
        }
        const size_t posicao = static_cast<size_t>(e - elementos.begin());
        if (posicao < ultimo)
            erros << QString::fromStdString(onde + ": out of the layout's order");
        ultimo = posicao;
        if (p.tipo == 'C' || p.tipo == 'L')
            confere(tabela, esquema, p.classe, esquema.tipoDe(e->second), onde, vistas, erros, posteriores);
    }
    // And every element and attribute of the type has its member.
    for (const auto &[nome, no] : elementos)
        if (!nome.empty() && !posteriores.count(nome) && // the signature is a reference, with no name
            std::none_of(entrada->second.begin(), entrada->second.end(),
                         [&](const Propriedade &p) { return p.nome == nome; }))
            erros << QString::fromStdString(caminho + "/" + nome + ": element without a member");
    for (const std::string &nome : atributos)
        if (std::none_of(entrada->second.begin(), entrada->second.end(),
                         [&](const Propriedade &p) { return p.tipo == 'A' && p.nome == nome; }))
            erros << QString::fromStdString(caminho + "/@" + nome + ": attribute without a member");
}

} // namespace teste

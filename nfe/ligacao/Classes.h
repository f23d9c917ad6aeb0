#pragma once
// One table mechanism for the element classes: a class is a list of properties, written once as
//
//   #define NFE_PROPS_TXMLInfRec(A, T, C, CN, L, I, TI) T(nRec) T(dhRecbto) T(tMed)
//   NFE_ELEMENTO(TXMLInfRec, nfe::TXMLNode)
//
// with the kinds A(attr) attribute, T(name) text, C(name, Class) child, CN(name, Class, uri) child
// in another namespace, L(name, ListClass, ItemClass) owned list, I(tag, ItemClass) the items of an
// element list, TI(tag) the text items of a text list. From that one list the macro writes the read
// accessors (`name()`), the write accessors of attributes and texts (`Set_name(value)`), and the
// construction step: registrations in order, then the owned lists, then the base's step.
// A child's class must come earlier in the table than the class that holds it.
//
// A second layout's classes of the same names live in a namespace of their own with their own list
// macros: `NFE_ELEMENTO_DE(NFE_V110_PROPS_TXMLIde, TXMLIde, nfe::TXMLNode)`.

#include "nfe/ligacao/Mecanismo.h"

#define NFE_NADA1(a)
#define NFE_NADA2(a, b)
#define NFE_NADA3(a, b, c)

#define NFE_LE_A(n)                                                                                          \
    QString n()                                                                                              \
    {                                                                                                        \
        return lerAtributo(#n);                                                                              \
    }
#define NFE_LE_T(n)                                                                                          \
    QString n()                                                                                              \
    {                                                                                                        \
        return lerTexto(#n);                                                                                 \
    }
#define NFE_LE_C(n, C)                                                                                       \
    C *n()                                                                                                   \
    {                                                                                                        \
        return filhoComo<C>(#n);                                                                             \
    }
#define NFE_LE_CN(n, C, U)                                                                                   \
    C *n()                                                                                                   \
    {                                                                                                        \
        return filhoComo<C>(#n, U);                                                                          \
    }
#define NFE_LE_L(n, L, C)                                                                                    \
    L *n()                                                                                                   \
    {                                                                                                        \
        return lista_##n##_.get();                                                                           \
    }
#define NFE_LE_I(n, C)                                                                                       \
    C *n(int indice) const                                                                                   \
    {                                                                                                        \
        return this->item(indice);                                                                           \
    }
#define NFE_LE_TI(n)                                                                                         \
    QString n(int indice) const                                                                              \
    {                                                                                                        \
        return item(indice);                                                                                 \
    }

#define NFE_GRAVA_A(n)                                                                                       \
    void Set_##n(const QString &valor)                                                                       \
    {                                                                                                        \
        gravaAtributo(#n, valor);                                                                            \
    }
#define NFE_GRAVA_T(n)                                                                                       \
    void Set_##n(const QString &valor)                                                                       \
    {                                                                                                        \
        gravaTexto(#n, valor);                                                                               \
    }

#define NFE_REG_C(n, C) RegisterChildNode(#n, &::nfe::fabricaDe<C>);
#define NFE_REG_CN(n, C, U) RegisterChildNode(#n, &::nfe::fabricaDe<C>, U);
#define NFE_REG_L(n, L, C) RegisterChildNode(#n, &::nfe::fabricaDe<C>);
#define NFE_REG_I(n, C)                                                                                      \
    RegisterChildNode(#n, &::nfe::fabricaDe<C>);                                                             \
    this->SetItemTag(#n);                                                                                    \
    this->SetItemInterface(&::nfe::ehItemDe<C>);
#define NFE_REG_TI(n) this->SetItemTag(#n);

#define NFE_CRIA_L(n, L, C) lista_##n##_ = std::make_unique<L>(this, #n);
#define NFE_CAMPO_L(n, L, C) std::unique_ptr<L> lista_##n##_;

#define NFE_ELEMENTO(C, ...) NFE_ELEMENTO_DE(NFE_PROPS_##C, C, __VA_ARGS__)

#define NFE_ELEMENTO_DE(P, C, ...)                                                                           \
    class C : public __VA_ARGS__                                                                             \
    {                                                                                                        \
    public:                                                                                                  \
        using Base = __VA_ARGS__;                                                                            \
        using Base::Base;                                                                                    \
        P(NFE_LE_A, NFE_LE_T, NFE_LE_C, NFE_LE_CN, NFE_LE_L, NFE_LE_I, NFE_LE_TI)                            \
        P(NFE_GRAVA_A, NFE_GRAVA_T, NFE_NADA2, NFE_NADA3, NFE_NADA3, NFE_NADA2, NFE_NADA1)                   \
                                                                                                             \
    protected:                                                                                               \
        void AfterConstruction() override                                                                    \
        {                                                                                                    \
            P(NFE_NADA1, NFE_NADA1, NFE_REG_C, NFE_REG_CN, NFE_REG_L, NFE_REG_I, NFE_REG_TI)                 \
            P(NFE_NADA1, NFE_NADA1, NFE_NADA2, NFE_NADA3, NFE_CRIA_L, NFE_NADA2, NFE_NADA1)                  \
            Base::AfterConstruction();                                                                       \
        }                                                                                                    \
                                                                                                             \
    private:                                                                                                 \
        P(NFE_NADA1, NFE_NADA1, NFE_NADA2, NFE_NADA3, NFE_CAMPO_L, NFE_NADA2, NFE_NADA1)                     \
    };

// The class of an owned list of `Item` (created by its owner with the item's name).
#define NFE_LISTA(L, Item)                                                                                   \
    class L : public ::nfe::TXMLListaPropria<Item>                                                           \
    {                                                                                                        \
    public:                                                                                                  \
        using ::nfe::TXMLListaPropria<Item>::TXMLListaPropria;                                               \
    };

#pragma once
// The table mechanism of the NF-e classes (nfe/ligacao/Classes.h) with the answers' value kinds:
//
//   #define NFSE_PROPS_TXMLTRetTcIdentificacaoRps(A, T, B, N, X, C, I, S) B(Numero) T(Serie) N(Tipo)
//   NFSE_ELEMENTO(TXMLTRetTcIdentificacaoRps, nfe::TXMLNode)
//
// A(attr) attribute, T(name) text, B(name) 8-bit text, N(name) integer, X(name, tag) text of an
// element whose tag is no identifier, C(name, Class) child, I(tag, ItemClass) the items of an
// element list, S(name, tag) a hosted text list. Read accessors `name()`, write accessors
// `Set_name(value)` of the value kinds; a child's class comes earlier than its holder's.

#include "nfse/ligacao/MecanismoNFSe.h"

#define NFSE_NADA1(a)
#define NFSE_NADA2(a, b)

#define NFSE_LE_A(n) NFE_LE_A(n)
#define NFSE_LE_T(n) NFE_LE_T(n)
#define NFSE_LE_B(n)                                                                                         \
    QByteArray n()                                                                                           \
    {                                                                                                        \
        return ::nfse::FLeTexto8NFSe(this, #n);                                                              \
    }
#define NFSE_LE_N(n)                                                                                         \
    int n()                                                                                                  \
    {                                                                                                        \
        return ::nfse::FLeInteiroNFSe(this, #n);                                                             \
    }
#define NFSE_LE_X(n, tag)                                                                                    \
    QString n()                                                                                              \
    {                                                                                                        \
        return lerTexto(tag);                                                                                \
    }
#define NFSE_LE_C(n, C) NFE_LE_C(n, C)
#define NFSE_LE_I(n, C)                                                                                      \
    C *Items(int indice) const                                                                               \
    {                                                                                                        \
        return this->item(indice);                                                                           \
    }
#define NFSE_LE_S(n, tag)                                                                                    \
    ::nfse::TXMLTRetString_List *n()                                                                         \
    {                                                                                                        \
        return lista_##n##_.get();                                                                           \
    }

#define NFSE_GRAVA_A(n) NFE_GRAVA_A(n)
#define NFSE_GRAVA_T(n) NFE_GRAVA_T(n)
#define NFSE_GRAVA_B(n)                                                                                      \
    void Set_##n(const QByteArray &valor)                                                                    \
    {                                                                                                        \
        ::nfse::PGravaTexto8NFSe(this, #n, valor);                                                           \
    }
#define NFSE_GRAVA_N(n)                                                                                      \
    void Set_##n(int valor)                                                                                  \
    {                                                                                                        \
        ::nfse::PGravaInteiroNFSe(this, #n, valor);                                                          \
    }
#define NFSE_GRAVA_X(n, tag)                                                                                 \
    void Set_##n(const QString &valor)                                                                       \
    {                                                                                                        \
        gravaTexto(tag, valor);                                                                              \
    }

#define NFSE_REG_C(n, C) RegisterChildNode(#n, &::nfe::fabricaDe<C>);
#define NFSE_REG_I(n, C) NFE_REG_I(n, C)
#define NFSE_CRIA_S(n, tag) lista_##n##_ = std::make_unique<::nfse::TXMLTRetString_List>(this, tag);
#define NFSE_CAMPO_S(n, tag) std::unique_ptr<::nfse::TXMLTRetString_List> lista_##n##_;

#define NFSE_ELEMENTO(C, ...)                                                                                \
    class C : public __VA_ARGS__                                                                             \
    {                                                                                                        \
    public:                                                                                                  \
        using Base = __VA_ARGS__;                                                                            \
        using Base::Base;                                                                                    \
        NFSE_PROPS_##C(NFSE_LE_A, NFSE_LE_T, NFSE_LE_B, NFSE_LE_N, NFSE_LE_X, NFSE_LE_C, NFSE_LE_I,          \
                       NFSE_LE_S) NFSE_PROPS_##C(NFSE_GRAVA_A, NFSE_GRAVA_T, NFSE_GRAVA_B, NFSE_GRAVA_N,     \
                                                 NFSE_GRAVA_X, NFSE_NADA2, NFSE_NADA2, NFSE_NADA2)           \
                                                                                                             \
            protected : void AfterConstruction() override                                                    \
        {                                                                                                    \
            NFSE_PROPS_##C(NFSE_NADA1, NFSE_NADA1, NFSE_NADA1, NFSE_NADA1, NFSE_NADA2, NFSE_REG_C,           \
                           NFSE_REG_I, NFSE_NADA2)                                                           \
                NFSE_PROPS_##C(NFSE_NADA1, NFSE_NADA1, NFSE_NADA1, NFSE_NADA1, NFSE_NADA2, NFSE_NADA2,       \
                               NFSE_NADA2, NFSE_CRIA_S) Base::AfterConstruction();                           \
        }                                                                                                    \
                                                                                                             \
    private:                                                                                                 \
        NFSE_PROPS_##C(NFSE_NADA1, NFSE_NADA1, NFSE_NADA1, NFSE_NADA1, NFSE_NADA2, NFSE_NADA2, NFSE_NADA2,   \
                       NFSE_CAMPO_S)                                                                         \
    };

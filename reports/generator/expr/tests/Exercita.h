#pragma once
// What the fuzz target does with each input, also run by the suite over the seeds and every input
// the fuzzer found: build with a resolver that answers every name with a constant, then ask the
// type, the null mark and the five accessors. Only the language's own error may escape.

#include "reports/generator/expr/Expressao.h"

#include <QByteArray>

namespace relatorios::expr::casos {

inline PExpressao constante(const QString &nome, PParametros &)
{
    if (nome.endsWith(u".TEXTO"))
        return std::make_unique<TStringLiteral>(nome);
    if (nome.endsWith(u".DATA"))
        return std::make_unique<TDateTimeLiteral>(45285.5);
    if (nome.startsWith(u':'))
        return std::make_unique<TFloatLiteral>(2.5);
    return std::make_unique<TIntegerLiteral>(7);
}

inline void exercita(const QByteArray &entrada)
{
    const QString texto = QString::fromUtf8(entrada);
    PExpressao e;
    try {
        e = FCriaExpressao(texto, nullptr, constante);
    } catch (const EExpression &) {
        return;
    }
    const auto le = [](auto &&leitura) {
        try {
            leitura();
        } catch (const EExpression &) {
        }
    };
    le([&] { (void)e->FTipoExpressao(); });
    le([&] { (void)e->FNulo(); });
    le([&] { (void)e->FComoTexto(); });
    le([&] { (void)e->FComoDataHora(); });
    le([&] { (void)e->FComoReal(); });
    le([&] { (void)e->FComoInteiro(); });
    le([&] { (void)e->FComoLogico(); });
}

} // namespace relatorios::expr::casos

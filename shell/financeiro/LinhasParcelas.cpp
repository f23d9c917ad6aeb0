#include "shell/financeiro/LinhasParcelas.h"

#include "shell/texto/Funcoes.h"

namespace shell {

bool LinhaParcela::vazia() const
{
    return FDataEmBranco(vencimento) && FValorDigitado(valor, 2) <= Decimal();
}

QString FNumeroLinha(int i)
{
    return QString::number(i + 1).rightJustified(2, u'0');
}

Decimal FSomaLinhas(std::span<const LinhaParcela> linhas)
{
    Decimal total;
    for (const LinhaParcela &l : linhas)
        total += FArredonda(2, FValorDigitado(l.valor, 2));
    return total;
}

void POrganizaLinhas(std::span<LinhaParcela> linhas)
{
    // Pass after pass, each empty row takes the next row's place, as many passes as rows.
    for (std::size_t passo = 0; passo < linhas.size(); ++passo)
        for (std::size_t k = 0; k + 1 < linhas.size(); ++k)
            if (linhas[k].vazia()) {
                linhas[k] = linhas[k + 1];
                linhas[k + 1] = LinhaParcela{};
            }
}

} // namespace shell

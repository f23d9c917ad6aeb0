#include "ObjetosRPS.h"

#include "shell/nucleo/ErroNegocio.h"

namespace nfse {

int TObjLoteRPS::FAdicionaRPS(std::unique_ptr<faturamento::TObjRPS> rps)
{
    m_rps.push_back(std::move(rps));
    return int(m_rps.size()) - 1;
}

faturamento::TObjRPS &TObjLoteRPS::FRetornaRPS(int indice) const
{
    return *m_rps.at(std::size_t(indice));
}

void TObjLoteRPS::PAtribuiNumeroLote(const QString &numero)
{
    if (numero.size() > 15)
        throw shell::ErroNegocio(faturamento::FMsgTamanhoCampoRPS(QStringLiteral("Número Lote")));
    m_numeroLote = numero;
}

int TColecaoObjLoteRPS::FAdicionaRPS(std::unique_ptr<faturamento::TObjRPS> rps)
{
    for (const auto &l : m_lotes)
        if (l->FQuantidadeRPS() < TObjLoteRPS::kLimiteRPS)
            return l->FAdicionaRPS(std::move(rps));
    m_lotes.push_back(std::make_unique<TObjLoteRPS>());
    return m_lotes.back()->FAdicionaRPS(std::move(rps));
}

TObjLoteRPS &TColecaoObjLoteRPS::FRetornaLote(int indice) const
{
    return *m_lotes.at(std::size_t(indice));
}

int TColecaoObjLoteRPS::FTotalRPS() const
{
    int n = 0;
    for (const auto &l : m_lotes)
        n += l->FQuantidadeRPS();
    return n;
}

} // namespace nfse

#pragma once

#include "nfse/GeraXMLNFSe.h"

#include <functional>
#include <memory>

namespace nfse {

// The rule sets of the cities: PARANFSE.PREFEITURA 1 São Paulo, 3 Campinas, any other value the ABRASF
// one (0 Belo Horizonte, 2 Rio de Janeiro).
enum class RegraNFSe
{
    ABRASF,
    SaoPaulo,
    Campinas,
};

using FabricaGeradorNFSe =
    std::function<std::unique_ptr<TClassGeraXMLNFSe>(db::Conexao &conexao, const QString &codEmpresa)>;
// Each city's area registers its generator; an empty one takes it back.
void registraGeradorNFSe(RegraNFSe regra, FabricaGeradorNFSe fabrica);

// PREFEITURA of the branch, 0 without a row or when null.
int RetornaPrefeituraNFSe(db::Conexao &conexao, const QString &codEmpresa);
RegraNFSe FRegraNFSe(int prefeitura);
// The generator of the branch's city. A city whose generator is not registered gets one that refuses
// every operation with a clear message (ABRASF: its base, whose documents and transmission refuse).
std::unique_ptr<TClassGeraXMLNFSe> FRetornaClasseGeraXMLNFSe(db::Conexao &conexao, const QString &codEmpresa);

// The generator a city without its own gets: every operation refuses.
class TGeradorNFSeIndisponivel : public TClassGeraXMLNFSe
{
public:
    TGeradorNFSeIndisponivel(db::Conexao &conexao, const QString &codEmpresa, RegraNFSe regra);
    RegraNFSe regra() const { return m_regra; }

    void PValidaRPS(faturamento::TObjRPS &rps) override;
    bool FGeraXMLLoteRPS(bool opcao) override;
    void PGeraNFSe() override;
    void PConsultaSituacaoLoteRPS(int lote) override;
    void PConsultaLoteRPS(int lote) override;
    void PCancelaNFSe(const QString &numeroNFSe, const QString &numNF, const QString &serieNF) override;

private:
    [[noreturn]] void recusa() const;
    RegraNFSe m_regra;
};

} // namespace nfse

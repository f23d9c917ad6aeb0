#include "RetornoClasseNFSe.h"

#include "nfse/GeraXMLNFSeBH.h"

#include <map>

namespace nfse {

namespace {

std::map<RegraNFSe, FabricaGeradorNFSe> &fabricas()
{
    static std::map<RegraNFSe, FabricaGeradorNFSe> f;
    return f;
}

QString nomeDaRegra(RegraNFSe r)
{
    switch (r) {
    case RegraNFSe::SaoPaulo:
        return QStringLiteral("São Paulo");
    case RegraNFSe::Campinas:
        return QStringLiteral("Campinas");
    case RegraNFSe::ABRASF:
        break;
    }
    return QStringLiteral("Belo Horizonte e Rio de Janeiro");
}

} // namespace

void registraGeradorNFSe(RegraNFSe regra, FabricaGeradorNFSe fabrica)
{
    if (fabrica)
        fabricas()[regra] = std::move(fabrica);
    else
        fabricas().erase(regra);
}

int RetornaPrefeituraNFSe(db::Conexao &conexao, const QString &codEmpresa)
{
    const db::Resultado r =
        conexao.consultar(QStringLiteral(" Select Prefeitura From ParaNFSe Where CodEmpresa = :PCodEmpresa"),
                          {{QStringLiteral("PCodEmpresa"), codEmpresa}});
    return r.vazio() || r.primeira().nulo(u"PREFEITURA") ? 0 : int(r.primeira().inteiro(u"PREFEITURA"));
}

RegraNFSe FRegraNFSe(int prefeitura)
{
    switch (prefeitura) {
    case 1:
        return RegraNFSe::SaoPaulo;
    case 3:
        return RegraNFSe::Campinas;
    default:
        return RegraNFSe::ABRASF;
    }
}

std::unique_ptr<TClassGeraXMLNFSe> FRetornaClasseGeraXMLNFSe(db::Conexao &conexao, const QString &codEmpresa)
{
    const RegraNFSe regra = FRegraNFSe(RetornaPrefeituraNFSe(conexao, codEmpresa));
    const auto f = fabricas().find(regra);
    if (f != fabricas().end())
        return f->second(conexao, codEmpresa);
    if (regra == RegraNFSe::ABRASF)
        return std::make_unique<TClassGeraXMLNFSeBH>(conexao, codEmpresa);
    return std::make_unique<TGeradorNFSeIndisponivel>(conexao, codEmpresa, regra);
}

TGeradorNFSeIndisponivel::TGeradorNFSeIndisponivel(db::Conexao &conexao, const QString &codEmpresa,
                                                   RegraNFSe regra)
    : TClassGeraXMLNFSe(conexao, codEmpresa), m_regra(regra)
{
}

void TGeradorNFSeIndisponivel::recusa() const
{
    throw shell::ErroNegocio(QStringLiteral("O envio de NFS-e para %1 não está disponível nesta versão.")
                                 .arg(nomeDaRegra(m_regra)));
}

void TGeradorNFSeIndisponivel::PValidaRPS(faturamento::TObjRPS &)
{
    recusa();
}

bool TGeradorNFSeIndisponivel::FGeraXMLLoteRPS(bool)
{
    recusa();
}

void TGeradorNFSeIndisponivel::PGeraNFSe()
{
    recusa();
}

void TGeradorNFSeIndisponivel::PConsultaSituacaoLoteRPS(int)
{
    recusa();
}

void TGeradorNFSeIndisponivel::PConsultaLoteRPS(int)
{
    recusa();
}

void TGeradorNFSeIndisponivel::PCancelaNFSe(const QString &, const QString &, const QString &)
{
    recusa();
}

} // namespace nfse

#include "ImpostosPedido.h"

#include "clients/AcessoCliente.h"
#include "registers/AcessoCadastros.h"
#include "shell/db/Transacoes.h"
#include "shell/texto/Funcoes.h"

namespace pdv {

ContextoImpostos FCarregaContextoImpostos(db::Conexao &conexao, const QString &codEmpresa,
                                          const QString &codOper, const QString &codCliente)
{
    ContextoImpostos x;
    if (const auto oper = cadastros::FOperacaoCadastrada(conexao, codOper))
        x.tpOperacao = oper->tipo;
    const db::Resultado cli = clientes::registroCliente(conexao, codCliente);
    if (!cli.vazio()) {
        const db::Linha &l = cli.primeira();
        x.cliente = ClienteImposto{l.texto(u"ESTADO").trimmed(), l.texto(u"PESSOA_FJ").trimmed().toUpper(),
                                   l.texto(u"INSCEST").trimmed(), l.texto(u"TIPOCLIENTE").trimmed()};
    }
    for (int i = 0; i < 4; ++i)
        x.regioes[static_cast<std::size_t>(i)] = shell::FValorParametro(
            conexao, QStringLiteral("PARAFAT"), QStringLiteral("REGIAO%1").arg(i, 2, 10, QLatin1Char('0')));
    // As the product form and the order entry read it: only "S" uses the regional sets.
    x.icmsPorRegiao = shell::FParametroSim(conexao, "PARACAD", "ICMSPORREGIAO");
    x.simplesNacional = FRegimeSimplesNacional(conexao, codEmpresa);
    return x;
}

ImpostosProduto FImpostosProduto(const db::Linha &p)
{
    ImpostosProduto r;
    r.servico = p.texto(u"TIPOPROD").trimmed().toUpper() == u"S";
    r.aliqIss = p.decimal(u"ALIQISS");
    for (int i = 0; i < 4; ++i) {
        const QString n = QStringLiteral("%1").arg(i, 2, 10, QLatin1Char('0'));
        r.regioes[static_cast<std::size_t>(i)] = {p.decimal(QStringLiteral("ALIQICMSREG") + n),
                                                  p.decimal(QStringLiteral("BASEICMSREG") + n),
                                                  p.texto(QStringLiteral("CODTRIBUT") + n).trimmed()};
    }
    r.diversos = {p.decimal(u"ALIQICMSDIVERSOS"), p.decimal(u"BASEICMSDIVERSOS"),
                  p.texto(u"CODTRIBUTDIVERSOS").trimmed()};
    r.tipoDiversos = p.texto(u"TIPODIVERSOS");
    return r;
}

ImpostosGravados FImpostosGravados(db::Conexao &conexao, const ContextoImpostos &contexto,
                                   const std::optional<db::Linha> &produto, const QString &codProd)
{
    ImpostosGravados g;
    if (produto) {
        g.aliqIpi = produto->decimal(u"ALIQIPI");
        g.item = CarregaImpostos(FImpostosProduto(*produto), contexto.tpOperacao, contexto.cliente,
                                 contexto.regioes, contexto.icmsPorRegiao);
    }
    if (contexto.simplesNacional)
        PLeCsosnProduto(conexao, codProd, g.codCsosn);
    return g;
}

bool FRegimeSimplesNacional(db::Conexao &conexao, const QString &codEmpresa)
{
    const db::Resultado r = conexao.consultarLembrando(
        QStringLiteral("SELECT CODREGTRIBUT FROM PARANFE WHERE CODEMPRESA =:PCODEMPRESA"),
        {{QStringLiteral("PCODEMPRESA"), codEmpresa}}, {QStringLiteral("PARANFE")});
    return !r.vazio() && r.primeira().texto(u"CODREGTRIBUT").trimmed() == u"1";
}

void PLeCsosnProduto(db::Conexao &conexao, const QString &codProd, db::Valor &csosn)
{
    const db::Resultado r = conexao.consultar(
        QStringLiteral("SELECT CODCSOSN FROM PRODUTODETALHE WHERE PRODUTODETALHE.CODPROD =:PCODPROD"),
        {{QStringLiteral("PCODPROD"), codProd}});
    if (!r.vazio())
        csosn = r.primeira().valor(u"CODCSOSN");
}

} // namespace pdv

#include "ParametrosTelaPedido.h"

#include "pdv/NumeracaoPedido.h"
#include "pdv/PermissoesPedido.h"
#include "shell/db/Transacoes.h"
#include "shell/inicio/NiveisAcesso.h"

namespace pdv {

namespace {

bool sim(db::Conexao &c, const char *tabela, const char *coluna)
{
    return shell::FValorParametro(c, QString::fromLatin1(tabela), QString::fromLatin1(coluna)).toUpper() ==
           u"S";
}

bool acessaSomatoria(db::Conexao &c, const QString &usuario)
{
    const db::Resultado r =
        c.consultar(QStringLiteral("SELECT ACESSASOMATORIA FROM CADUSUA WHERE USUARIO = :PUSUARIO"),
                    {{"PUSUARIO", usuario}});
    return !r.vazio() && r.primeira().texto(u"ACESSASOMATORIA").trimmed().toUpper() == u"S";
}

} // namespace

ParametrosTelaPedido FCarregaParametrosTela(db::Conexao &conexao, const shell::Sessao &sessao)
{
    ParametrosTelaPedido p;
    p.faturarNoF11 = sim(conexao, "PARAFAT", "FATURARPDVNOF11");
    p.infCliente = sim(conexao, "PARAFAT", "INFCLIENTE");
    p.numeracaoAutomatica = sim(conexao, "PARAFAT", "NUMERARPDVAUTO");
    p.pedeSegundoNumero = sim(conexao, "PARAFAT", "PEDIRSEGNUMPDV");
    p.infObservacao = sim(conexao, "PARATLM", "INFOBSTELAPRIN");
    p.naoInsereFrete = sim(conexao, "PARAFAT", "NAOINSEREFRETE");
    p.pedeSenhaSaida = sim(conexao, "PARATLM", "PEDESENHASAIDAPDV");
    p.podeAlterarCliente = !sessao.UsarIntegracao && sim(conexao, "PARATLM", "PERMITEALTERARCLIENTEPDV");
    p.acessoTotal = shell::FUsuarioAcessoTotal(sessao.UsuarioAtual);
    p.somatoriaLiberada = !sim(conexao, "PARAFAT", "BLOQUEIASOMATORIO") || p.acessoTotal ||
                          acessaSomatoria(conexao, sessao.UsuarioAtual);
    p.davSomenteImpFiscal = FCarregaFontesNumeracao(conexao, sessao.CodEmpresaAtual).importaPedidoEcf &&
                            sim(conexao, "PARATLM", "IMPRIMEDAVIMPFISCAL");
    p.alteraPdvImp = sim(conexao, "PARAFAT", "ALTERAPDVIMP");
    p.infTVenda = sim(conexao, "PARAFAT", "INFTVENDA") &&
                  !conexao.consultar(QStringLiteral("SELECT FIRST 1 CODTVENDA FROM TIPOVENDA")).vazio();
    p.selecionaCodOper = sim(conexao, "PARATLM", "SELECIONACODOPERPDV");
    p.mostraProfissional = sim(conexao, "PARAPDV", "MOSTRAPROFISSIONAL");
    p.usaTranspt = sim(conexao, "PARAFAT", "USATRANSPT");
    p.usaVendedor2 = sim(conexao, "PARATLM", "USAVENDEDOR2");
    p.comissaoVisivel =
        shell::FValorParametro(conexao, QStringLiteral("PARAFAT"), QStringLiteral("COMISSAOVISIVEL"))
            .trimmed() == u"1";
    p.altComis = sim(conexao, "PARAFAT", "ALTCOMIS");
    p.permiteF11 = FTemPermissaoTecla(
        shell::FValorParametro(conexao, QStringLiteral("PARATLM"), QStringLiteral("USUARIOSF11")),
        sessao.UsuarioAtual);
    p.permiteF12 = FTemPermissaoTecla(
        shell::FValorParametro(conexao, QStringLiteral("PARATLM"), QStringLiteral("USUARIOSF12")),
        sessao.UsuarioAtual);
    return p;
}

bool FAtivaRentabilidade(db::Conexao &conexao)
{
    return sim(conexao, "PARARENTABILIDADE", "ATIVARENTABILIDADE");
}

} // namespace pdv

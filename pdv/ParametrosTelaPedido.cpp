#include "ParametrosTelaPedido.h"

#include "pdv/NumeracaoPedido.h"
#include "pdv/PermissoesPedido.h"
#include "registers/AcessoCadastros.h"
#include "shell/db/Transacoes.h"
#include "shell/inicio/NiveisAcesso.h"

namespace pdv {

namespace {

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
    p.faturarNoF11 = shell::FParametroSim(conexao, "PARAFAT", "FATURARPDVNOF11");
    p.infCliente = shell::FParametroSim(conexao, "PARAFAT", "INFCLIENTE");
    p.numeracaoAutomatica = shell::FParametroSim(conexao, "PARAFAT", "NUMERARPDVAUTO");
    p.pedeSegundoNumero = shell::FParametroSim(conexao, "PARAFAT", "PEDIRSEGNUMPDV");
    p.infObservacao = shell::FParametroSim(conexao, "PARATLM", "INFOBSTELAPRIN");
    p.naoInsereFrete = shell::FParametroSim(conexao, "PARAFAT", "NAOINSEREFRETE");
    p.pedeSenhaSaida = shell::FParametroSim(conexao, "PARATLM", "PEDESENHASAIDAPDV");
    p.podeAlterarCliente =
        !sessao.UsarIntegracao && shell::FParametroSim(conexao, "PARATLM", "PERMITEALTERARCLIENTEPDV");
    p.acessoTotal = shell::FUsuarioAcessoTotal(sessao.UsuarioAtual);
    p.somatoriaLiberada = !shell::FParametroSim(conexao, "PARAFAT", "BLOQUEIASOMATORIO") || p.acessoTotal ||
                          acessaSomatoria(conexao, sessao.UsuarioAtual);
    p.davSomenteImpFiscal = FCarregaFontesNumeracao(conexao, sessao.CodEmpresaAtual).importaPedidoEcf &&
                            shell::FParametroSim(conexao, "PARATLM", "IMPRIMEDAVIMPFISCAL");
    p.alteraPdvImp = shell::FParametroSim(conexao, "PARAFAT", "ALTERAPDVIMP");
    p.controleReceituario = shell::FParametroSim(conexao, "PARAFAT", "CONTROLERECEITUARIO");
    p.infTVenda = shell::FParametroSim(conexao, "PARAFAT", "INFTVENDA") &&
                  !conexao.consultar(QStringLiteral("SELECT FIRST 1 CODTVENDA FROM TIPOVENDA")).vazio();
    p.selecionaCodOper = shell::FParametroSim(conexao, "PARATLM", "SELECIONACODOPERPDV");
    p.mostraProfissional = shell::FParametroSim(conexao, "PARAPDV", "MOSTRAPROFISSIONAL");
    p.usaTranspt = shell::FParametroSim(conexao, "PARAFAT", "USATRANSPT");
    p.usaVendedor2 = shell::FParametroSim(conexao, "PARATLM", "USAVENDEDOR2");
    p.comissaoVisivel =
        shell::FValorParametro(conexao, QStringLiteral("PARAFAT"), QStringLiteral("COMISSAOVISIVEL"))
            .trimmed() == u"1";
    p.altComis = shell::FParametroSim(conexao, "PARAFAT", "ALTCOMIS");
    p.permiteF11 = FTemPermissaoTecla(
        shell::FValorParametro(conexao, QStringLiteral("PARATLM"), QStringLiteral("USUARIOSF11")),
        sessao.UsuarioAtual);
    p.permiteF12 = FTemPermissaoTecla(
        shell::FValorParametro(conexao, QStringLiteral("PARATLM"), QStringLiteral("USUARIOSF12")),
        sessao.UsuarioAtual);
    p.mascaraQtde =
        shell::FValorParametro(conexao, QStringLiteral("PARAFAT"), QStringLiteral("MASCQUANT")).trimmed();
    p.mascaraPreco =
        shell::FValorParametro(conexao, QStringLiteral("PARAFAT"), QStringLiteral("MASCPRECO")).trimmed();
    p.decimaisQtde = FDecimaisMascara(p.mascaraQtde, 3);
    p.decimaisPreco = FDecimaisMascara(p.mascaraPreco, 2);
    p.avisosOperacao = FAvisosOperacaoPadrao(conexao);
    return p;
}

int FDecimaisMascara(const QString &mascara, int padrao)
{
    const QString m = mascara.trimmed();
    if (m.isEmpty())
        return padrao;
    // A mask without a decimal point shows whole numbers.
    const qsizetype ponto = m.lastIndexOf(u'.');
    return ponto < 0 ? 0 : int(m.size() - ponto - 1);
}

std::vector<shell::Aviso> FAvisosOperacaoPadrao(db::Conexao &conexao)
{
    const QString tpOpPad =
        shell::FValorParametro(conexao, QStringLiteral("PARAFAT"), QStringLiteral("TPOPPAD")).trimmed();
    // Who may reach <CONFIGURAR>, and how ADMIN, who has no seller to open this screen, gets there.
    auto aviso = [](const QString &texto) {
        return std::vector<shell::Aviso>{
            {shell::TipoMensagem::Aviso,
             texto + QStringLiteral("\rO botão <CONFIGURAR> (Config. <Home>) é liberado somente aos usuários "
                                    "ADMIN e MESTRE; sem vendedor, eles abrem as configurações pelo item "
                                    "Vendas Pdv não Fiscal (Ctrl+F4) do menu Movimento.")}};
    };
    if (tpOpPad.isEmpty())
        return aviso(
            QStringLiteral("ATENÇÃO: operação padrão não informada! O sistema poderá não se \r"
                           "comportar adequadamente se esta configuração não for feita no botão\r"
                           "<CONFIGURAR> nesta mesma tela. Dúvidas entrar em contato com o suporte da "
                           "Kvz."));
    const std::optional<cadastros::OperacaoCadastrada> oper =
        cadastros::FOperacaoCadastrada(conexao, tpOpPad);
    if (!oper)
        return aviso(
            QStringLiteral("ATENÇÃO: operação padrão não encontrada! O sistema poderá não se \r"
                           "comportar adequadamente se esta configuração não for acertada no botão\r"
                           "<CONFIGURAR> nesta mesma tela. Dúvidas entrar em contato com o suporte da "
                           "Kvz"));
    const QString tipo = oper->tipo.trimmed();
    if (tipo.size() != 1 || !QStringLiteral("234").contains(tipo))
        return aviso(
            QStringLiteral("ATENÇÃO: a operação padrão não corresponde a uma operação de \r"
                           "venda, revenda ou serviço!\rO sistema poderá não se comportar adequadamente "
                           "se esta configuração\rnão for acertada no botão <CONFIGURAR> nesta mesma "
                           "tela. \rDúvidas entrar em contato com o suporte da Kvz"));
    return {};
}

bool FAtivaRentabilidade(db::Conexao &conexao)
{
    return shell::FParametroSim(conexao, "PARARENTABILIDADE", "ATIVARENTABILIDADE");
}

} // namespace pdv

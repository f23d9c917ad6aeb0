#include "pdv/PermissoesPedido.h"
#include "orders/Pedidos.h"

#include "pdv/ListasPdv.h"
#include "security/SenhaLiberacao.h"
#include "security/Usuarios.h"
#include "shell/db/EscopoTransacao.h"
#include "shell/db/Transacoes.h"
#include "shell/financeiro/Auditoria.h"
#include "shell/inicio/NiveisAcesso.h"
#include "shell/nucleo/ErroNegocio.h"
#include "shell/texto/FormatoNumero.h"
#include "shell/texto/Funcoes.h"

namespace pdv {

bool FTemPermissaoTecla(const QString &usuarios, const QString &usuario)
{
    if (usuarios.trimmed().isEmpty())
        return true;
    return !usuario.isEmpty() && usuarios.contains(QLatin1Char('/') + usuario + QLatin1Char('/'));
}

bool FUsuarioAlteraPreco(const QStringList &lista, const QString &usuario)
{
    return !usuario.trimmed().isEmpty() && lista.contains(usuario.trimmed());
}

shell::Recusa FAcessoCadastroClientes(const QString &usuario)
{
    if (shell::FNivelAcessoForm(usuario, kFormCadastroClientes) != u"0")
        return {};
    return shell::Recusa::de(QStringLiteral("Usuário sem acesso ao cadastro de clientes."));
}

shell::Recusa FChecaLimiteValor(const ParametrosCabecalho &p, const Decimal &valor)
{
    if (p.vlrMaximoPdv <= Decimal() || shell::FArredonda(2, valor) <= shell::FArredonda(2, p.vlrMaximoPdv))
        return {};
    return shell::Recusa::de(QStringLiteral("O valor desta venda ultrapassou o limite máximo de ") +
                                 shell::formataMascara(QStringLiteral("#,###,##0.00"), p.vlrMaximoPdv) +
                                 QStringLiteral(".\rDeseja informar a Senha de Liberação?"),
                             {}, shell::TipoMensagem::Informacao);
}

LiberacaoDigitada SenhaLibExit2(db::Conexao &conexao, const QString &senha, bool liberacaoRemotaAprovada,
                                const QString &botaoGravacao)
{
    LiberacaoDigitada r;
    if (!liberacaoRemotaAprovada && !seguranca::FConfereSenhaLiberacao(conexao, senha)) {
        static_cast<shell::Recusa &>(r) =
            shell::Recusa::de(QStringLiteral("Senha inválida."), QStringLiteral("SenhaLib"));
        r.limpaCampo = true;
        return r;
    }
    r.botao = botaoGravacao.isEmpty() ? QStringLiteral("BtGravar") : botaoGravacao;
    return r;
}

SenhaCancelamento FSenhaCancelamento(const ParametrosCabecalho &p, const QString &opcao,
                                     bool numeroHabilitado, const Decimal &total)
{
    const bool pedidoEmEdicao = opcao == u"I" || (opcao == u"A" && !numeroHabilitado);
    if (!pedidoEmEdicao || !p.pedeSenhaSaidaPdv || shell::FArredonda(2, total) == Decimal())
        return SenhaCancelamento::Nenhuma;
    if (p.linhaParamPdv && p.tipoSenhaAoCancelar == 1)
        return SenhaCancelamento::Supervisor;
    return SenhaCancelamento::SenhaLiberacao;
}

shell::Recusa FConfereSenhaCancelamento(db::Conexao &conexao, const QString &senha)
{
    if (seguranca::FConfereSenhaLiberacao(conexao, senha))
        return {};
    return shell::Recusa::de(QStringLiteral("Senha inválida."));
}

QString FObservacaoLiberacaoCancelamento(const QString &usuarioLogado, const CamposCabecalho &cab)
{
    QString obs = QStringLiteral("Cancelamento de pedido - Usuario Logado: ") + usuarioLogado;
    const std::pair<const char *, const CampoCabecalho *> campos[] = {{" Tp.Venda: ", &cab.tipoVenda},
                                                                      {" Vend: ", &cab.vendedor},
                                                                      {" Cliente: ", &cab.cliente},
                                                                      {" Prazo: ", &cab.prazo}};
    for (const auto &[rotulo, campo] : campos)
        if (!campo->vazio())
            obs += QLatin1String(rotulo) + campo->texto;
    return obs;
}

void PRegistraLiberacaoCancelamento(db::Conexao &conexao, const shell::Sessao &sessao,
                                    const QString &supervisor, const CamposCabecalho &cab)
{
    shell::Sessao doSupervisor = sessao;
    doSupervisor.UsuarioAtual = supervisor;
    const QString obs = FObservacaoLiberacaoCancelamento(sessao.UsuarioAtual, cab).left(250);
    try {
        db::TransacaoDona t(conexao, QStringLiteral("FChecaSenhaCancel"));
        // "C" is written as "Liberacao".
        shell::PGravaMovLog(conexao, doSupervisor, QStringLiteral("PEDIDOC"), {}, QStringLiteral("C"), obs);
        t.confirmar();
    } catch (const shell::ErroNegocio &) {
        throw;
    } catch (const std::exception &e) {
        throw shell::ErroNegocio(
            QStringLiteral("Não foi possível registrar a liberação do cancelamento.\rMotivo : ") +
            QString::fromUtf8(e.what()));
    }
}

FimCancelamento PCancelaPDV(const ParametrosCabecalho &p, EstadoCancelamento &e, bool confirmar,
                            const std::function<bool()> &confirmaAbortar,
                            const std::function<bool()> &checaSenha)
{
    const bool pular = e.pularConfirmacao;
    e.pularConfirmacao = false;
    if (confirmar && p.confirmaCancOrc && !pular && !confirmaAbortar())
        return FimCancelamento::Mantido;
    // The password before anything changes: a refused one leaves the order as it was.
    if (confirmar && !checaSenha())
        return FimCancelamento::Mantido;
    e.promocoesOrcamento = false;
    e.taxaServico = Decimal();
    e.dataPedidoHabilitada = false;
    e.promocaoVisivel = false;
    e.entregaHabilitada = false;
    const bool deOrcamento = e.pedidoDeOrcamento || !e.reservaImportada.isEmpty();
    if (deOrcamento && e.opcao != u"I") {
        e.orcamentoImportado.clear();
        e.codEmpresaOrcamento.clear();
        e.pedidoDeOrcamento = false;
        e.reservaImportada.clear();
    }
    if (e.pedidoDeOrcamento) {
        e.pedidoDeOrcamento = false;
        e.orcamentoImportado.clear();
        e.codEmpresaOrcamento.clear();
        e.reservaImportada.clear();
        return FimCancelamento::VoltaOpcao;
    }
    e.reservaImportada.clear();
    e.opcao.clear();
    return FimCancelamento::Limpo;
}

QStringList FLinhasObservacao(const QString &texto)
{
    QString t = texto;
    t.replace(QStringLiteral("\r\n"), QStringLiteral("\n")).replace(QLatin1Char('\r'), QLatin1Char('\n'));
    QStringList linhas = t.split(QLatin1Char('\n'));
    while (linhas.size() > 3)
        linhas.removeLast();
    while (!linhas.isEmpty() && linhas.last().trimmed().isEmpty())
        linhas.removeLast();
    for (QString &l : linhas)
        l = l.left(60);
    return linhas;
}

QString FLinhaObs(const QStringList &linhas, int indice)
{
    return indice >= 0 && indice < linhas.size() ? linhas.at(indice) : QString();
}

void PGravaObservacaoPedido(db::Conexao &conexao, const QString &codEmpresa, const QString &codPedido,
                            const QString &codCliente, const QStringList &linhas)
{
    try {
        db::TransacaoDona t(conexao, QStringLiteral("btAlteraObsClick"));
        pedidos::PAltera(
            t.escopo(), pedidos::Tabela::Cabecalho,
            {codEmpresa, QStringLiteral("55"), shell::FZeroEsquerda(codPedido.trimmed(), 8).right(8)},
            {{QStringLiteral("OBSERVACAO1"), FLinhaObs(linhas, 0).left(60)},
             {QStringLiteral("OBSERVACAO2"), FLinhaObs(linhas, 1).left(60)},
             {QStringLiteral("OBSERVACAO3"), FLinhaObs(linhas, 2).left(60)}},
            {{QStringLiteral("CODCLIENTE"), codCliente}});
        t.confirmar();
    } catch (const std::exception &e) {
        throw shell::ErroNegocio(
            QStringLiteral("Ocorreu um erro ao salvar a alteração na observação.\rMotivo : ") +
            QString::fromUtf8(e.what()));
    }
}

SituacaoFaturamento FSituacaoFaturamento(const QString &faturado, const QString &usuario)
{
    const QString f = faturado.trimmed().toUpper();
    if (f == u"S") {
        const QString u = usuario.trimmed();
        return {QStringLiteral("Faturado por ") + u.left(1).toUpper() + u.mid(1).toLower(), true};
    }
    if (f == u"X")
        return {QStringLiteral("Cancelado"), false};
    return {QStringLiteral("Não Faturado"), false};
}

QString FTextoTotalComTaxa(bool pedidoDeOrcamento, const Decimal &total, const Decimal &taxaServico)
{
    if (!pedidoDeOrcamento || shell::FArredonda(2, taxaServico) == Decimal())
        return {};
    return QStringLiteral("Total + Taxa = ") +
           shell::formataMascara(QStringLiteral("#,##0.00"), total + taxaServico);
}

QStringList FOrdemTabulacao(int focoPdv, const QStringList &ordem)
{
    QStringList r = ordem;
    const auto paraOFim = [&r](std::initializer_list<const char *> nomes) {
        for (const char *n : nomes)
            if (r.removeOne(QLatin1String(n)))
                r.append(QLatin1String(n));
    };
    const auto paraOInicio = [&r](std::initializer_list<const char *> nomes) {
        int pos = 0;
        for (const char *n : nomes)
            if (r.removeOne(QLatin1String(n)))
                r.insert(pos++, QLatin1String(n));
    };
    switch (focoPdv) {
    case 1:
        paraOFim({"PedidoCliente", "CodVendedor", "MostraVendedor"});
        break;
    case 2:
        paraOFim({"CodPedido", "PedidoCliente", "CodVendedor", "MostraVendedor"});
        break;
    case 3:
        paraOInicio({"CodTVenda", "MostraTVenda"});
        break;
    case 4:
        paraOInicio({"CodCliente2", "MostraCliente2"});
        paraOFim({"CodPedido", "PedidoCliente", "CodTVenda", "MostraTVenda", "Observacao", "CodOper",
                  "MostraOper", "CodVendedor", "MostraVendedor", "Comissao", "DataPedido"});
        break;
    default:
        break;
    }
    return r;
}

QStringList FDesabilitaCabecalho()
{
    return {QStringLiteral("CodPedido"),      QStringLiteral("DataPedido"),
            QStringLiteral("DataEntrega"),    QStringLiteral("CodVendedor"),
            QStringLiteral("MostraVendedor"), QStringLiteral("CodTVenda"),
            QStringLiteral("MostraTVenda"),   QStringLiteral("Observacao"),
            QStringLiteral("DataVenPos"),     QStringLiteral("CodPrazo"),
            QStringLiteral("MostraPrazo"),    QStringLiteral("Comissao"),
            QStringLiteral("CodCliente2"),    QStringLiteral("BtIncluiClie"),
            QStringLiteral("CodTranspt"),     QStringLiteral("MostraTransportadora"),
            QStringLiteral("CodCliente3"),    QStringLiteral("PrecoPadrao"),
            QStringLiteral("CodOper"),        QStringLiteral("MostraOper")};
}

bool FMostraRefaturar(db::Conexao &conexao, const QString &usuario, bool importadoEcf)
{
    if (!importadoEcf ||
        !shell::FExisteCampo(conexao, QStringLiteral("PARAPDV"), QStringLiteral("REFATURAR")) ||
        shell::FValorParametro(conexao, QStringLiteral("PARAPDV"), QStringLiteral("REFATURAR")).trimmed() !=
            u"1")
        return false;
    if (!seguranca::FUsuarioDireitosTotais(conexao, usuario))
        return false;
    const db::Resultado r =
        conexao.consultar(QStringLiteral("SELECT PODEMEXERDATA FROM CADUSUA WHERE USUARIO = :PUSUARIO"),
                          {{QStringLiteral("PUSUARIO"), usuario.trimmed()}});
    return !r.vazio() && r.primeira().texto(u"PODEMEXERDATA").trimmed().toUpper() == u"S";
}

} // namespace pdv

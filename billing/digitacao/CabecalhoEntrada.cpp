#include "CabecalhoEntrada.h"

#include "billing/digitacao/ClienteEntrada.h"
#include "billing/digitacao/DevolucoesEntrada.h"
#include "billing/digitacao/LotesEntrada.h"
#include "billing/digitacao/MensagensEntrada.h"
#include "billing/digitacao/MensagensItens.h"
#include "billing/digitacao/NumeracaoPedido.h"
#include "billing/digitacao/ProjetoPedido.h"
#include "billing/digitacao/ReservaOrcamentoNF.h"
#include "billing/digitacao/SeriaisEntrada.h"
#include "billing/regras/CalculosPedido.h"
#include "billing/regras/CargaPrecoPadrao.h"
#include "billing/regras/LeiturasEntrada.h"
#include "billing/regras/OperacaoRegras.h"
#include "billing/regras/RegrasItem.h"
#include "clients/AcessoCliente.h"
#include "orders/Pedidos.h"
#include "pdv/GravaPedido.h"
#include "registers/AcessoCadastros.h"
#include "shell/db/EscopoTransacao.h"
#include "shell/db/Transacoes.h"
#include "shell/db/UnidadeTrabalho.h"
#include "shell/estoque/MvGeral.h"
#include "shell/financeiro/Auditoria.h"
#include "shell/financeiro/ChecagemCliente.h"
#include "shell/financeiro/Integracao.h"
#include "shell/nucleo/ErroNegocio.h"
#include "shell/nucleo/MensagensComuns.h"
#include "shell/texto/Funcoes.h"
#include "shell/texto/Validacao.h"

#include <QRegularExpression>
#include <QTime>

namespace faturamento {

using shell::ModoTela;
using shell::TipoMensagem;

namespace {

ResultadoCampo recusa(const QString &texto, const QString &campo, TipoMensagem tipo = TipoMensagem::Aviso,
                      bool limpa = false)
{
    ResultadoCampo r;
    r.texto = texto;
    r.campo = campo;
    r.tipo = tipo;
    r.limpaCampo = limpa;
    return r;
}

void zeros(CampoNf &c, int tamanho)
{
    if (!c.vazio())
        c.texto = shell::FZeroEsquerda(c.texto.trimmed(), tamanho);
}

bool ehCD(const QString &tipo)
{
    return tipo == QLatin1String("C") || tipo == QLatin1String("D");
}

bool emEdicao(const DigitacaoPedido &e)
{
    return e.opcaoCab == ModoTela::Inclusao || e.opcaoCab == ModoTela::Alteracao;
}

Decimal valorDe(const CampoNf &c, int decimais = 2)
{
    return shell::FValorDigitado(c.texto, decimais);
}

QString formata(const Decimal &v, int)
{
    return shell::FFormataNumero(QStringLiteral("###,###,##0.00"), v).trimmed();
}

db::Valor textoOuNulo(const QString &s)
{
    const QString t = s.trimmed();
    return t.isEmpty() ? db::Valor() : db::Valor(t);
}

QString chaveJunta(const DigitacaoPedido &e, const QString &separador)
{
    const estoque::PedidoEntrada p = e.PedidoC();
    return QStringList{p.codEmpresa, p.tipoPedido, p.codPedido, e.cab.cliente.texto.trimmed()}.join(
        separador);
}

// The columns of a table as the database has them (an older one may lack some).
QStringList colunasDe(db::Conexao &c, const QString &tabela)
{
    QStringList nomes;
    for (const db::Linha &l :
         c.consultar(QStringLiteral("SELECT TRIM(RDB$FIELD_NAME) AS N FROM RDB$RELATION_FIELDS "
                                    "WHERE RDB$RELATION_NAME = :T"),
                     {{QStringLiteral("T"), tabela}}))
        nomes << l.texto(u"N");
    return nomes;
}

} // namespace

bool DigitacaoPedido::FAbrePedidoC(const QString &codPedido)
{
    pedidoC =
        faturamento::FMontaSqlPedidoC(m_sessao.CodEmpresaAtual, kTipoPedidoNF, codPedido).roda(conexao());
    return !pedidoC.vazio();
}

void DigitacaoPedido::PMostraDadosCab()
{
    if (pedidoC.vazio())
        return;
    const QString codOper = colunaPedido("CODOPER");
    cab.operacao.texto = codOper;
    PPosicionaOperacao(codOper);
    cab.pedido.texto = colunaPedido("CODPEDIDO");
    cab.data.texto = pedidoC.primeira().data(u"DATAPEDIDO").toString(QStringLiteral("dd/MM/yyyy"));
    cab.pedidoCliente.texto = colunaPedido("PEDIDOCLIENTE");
    cab.cliente.texto = colunaPedido("CODCLIENTE");
    cliente = clientes::registroCliente(*m_conexao, cab.cliente.texto);
    PessoaCliente = colunaCliente("PESSOA_FJ");
    cab.nomeCliente = colunaCliente("NOME");
    CodFornecCliente = colunaCliente("CODFORNEC");
    if (m_parametros.geraNfClienteAv && !cab.cliente.vazio() &&
        cab.cliente.texto == m_parametros.clienteAvulso)
        cab.nomeCliente = kNomeClienteAvulso;
    const bool devCmp = operacao && operacao->sim("DEVCMP");
    const QString tipoDevol = devCmp ? QString() : colunaPedido("TIPOPEDIDODEVOLUCAO");
    cab.tipoPedidoDevol.texto = FTextoTipoPedidoDevol(tipoDevol);
    cab.codPedidoDevol.texto = colunaPedido("CODPEDIDODEVOLUCAO");
    cab.prazo.texto = colunaPedido("CODPRAZO");
    cab.vendedor.texto = colunaPedido("CODVENDEDOR");
    cab.transportadora.texto = colunaPedido("CODTRANSPT");
    cab.descontoPerc.texto = formata(pedidoC.primeira().decimal(u"DESCONTOPERC"), 2);
    cab.descontoVlr.texto = formata(pedidoC.primeira().decimal(u"DESCONTOVLR"), 2);
    ObsPedido1.clear();
    ObsPedido2.clear();
    ObsPedido3.clear();
    cab.observacao.texto.clear();
    const QString o1 = colunaPedido("OBSERVACAO1"), o2 = colunaPedido("OBSERVACAO2"),
                  o3 = colunaPedido("OBSERVACAO3");
    if (!o1.isEmpty() || !o2.isEmpty() || !o3.isEmpty()) {
        ObsPedido1 = o1;
        ObsPedido2 = o2;
        ObsPedido3 = o3;
        cab.observacao.texto = o1;
    }
    cab.tipoVenda.texto = colunaPedido("CODTVENDA");
    cab.projeto.texto = colunaPedido("CODPROJ");
    cab.dicaProjeto.clear();
    if (cab.projeto.texto.toLongLong() > 0 && shell::FExisteTabela(*m_conexao, QStringLiteral("PROJETOC"))) {
        const db::Resultado p = m_conexao->consultar(
            QStringLiteral("SELECT PROJETOC.* FROM PROJETOC WHERE PROJETOC.CODPROJ = :PCODPROJ"),
            {{QStringLiteral("PCODPROJ"), cab.projeto.texto.toLongLong()}});
        if (!p.vazio())
            cab.dicaProjeto = QStringLiteral("Identificação: ") + p.primeira().texto(u"NOME").trimmed();
    }
    const QString codOrc = colunaPedido("CODORC");
    OrcamentoImportado =
        !codOrc.isEmpty() &&
        !m_conexao
             ->consultar(
                 QStringLiteral("SELECT FIRST 1 CODORC FROM ORCCABE WHERE CODEMPRESA = :E AND CODORC = :O"),
                 {{QStringLiteral("E"), colunaPedido("CODEMPRESAORC")}, {QStringLiteral("O"), codOrc}})
             .vazio();
    shell::TotalPedidoArgs t;
    t.codEmpresa = colunaPedido("CODEMPRESA");
    t.tipoPedido = kTipoPedidoNF;
    t.codPedido = cab.pedido.texto;
    t.aplicaDesconto = true;
    t.descontoPerc = pedidoC.primeira().decimal(u"DESCONTOPERC");
    t.descontoVlr = pedidoC.primeira().decimal(u"DESCONTOVLR");
    t.tipoFrete = QStringLiteral("1");
    // the total each invoice of the order will be written with
    t.decimais = m_parametros.decimaisValorNota;
    t.incluiIPI = true;
    cab.valorTotal = shell::FTotalPedido(conexao(), t);
    // Receivables by CFOP: the total counts the quantities the invoicing set apart from the receivables.
    if (m_parametros.geraReceberBaseCfop) {
        TotalPorCfop c;
        c.decimais = t.decimais;
        c.tipoFrete = t.tipoFrete;
        c.descontoValor = t.descontoVlr;
        c.descontoPerc = t.descontoPerc;
        c.aplicaDesconto = true;
        cab.valorTotal = FTotalPedidoPorCFOP(
            FItensTotalPedido(conexao(), {t.codEmpresa, t.tipoPedido, t.codPedido, cab.cliente.texto}), c);
    }
    cab.comissao.texto = formata(pedidoC.primeira().decimal(u"COMISSAO"), 2);
    if (m_parametros.pedeSegundoVendedor) {
        cab.vendedor2.texto = colunaPedido("CODVENDEDOR2");
        cab.comissao2.texto = formata(pedidoC.primeira().decimal(u"COMISSAO2"), 2);
    }
    cab.faturado = pedidoFaturado();
}

bool DigitacaoPedido::FPedidoVizinho(bool proximo)
{
    QString sql =
        QStringLiteral("SELECT FIRST 1 CODPEDIDO FROM PEDIDOC WHERE CODEMPRESA = :E AND TIPOPEDIDO = :T AND "
                       "CODPEDIDO %1 :P")
            .arg(proximo ? QStringLiteral(">") : QStringLiteral("<"));
    const QStringList &ops = m_parametros.operacoesUsuario;
    QStringList marcas;
    for (int i = 0; i < ops.size(); ++i)
        marcas << QStringLiteral(":O%1").arg(i);
    if (!ops.isEmpty())
        sql += QStringLiteral(" AND CODOPER IN (%1)").arg(marcas.join(u','));
    sql += proximo ? QStringLiteral(" ORDER BY CODPEDIDO") : QStringLiteral(" ORDER BY CODPEDIDO DESC");
    db::Comando q = conexao().preparar(sql);
    q.bind(u"E", shell::FZeroEsquerda(m_sessao.CodEmpresaAtual, 2))
        .bind(u"T", kTipoPedidoNF)
        .bind(u"P", cab.pedido.texto.trimmed());
    for (int i = 0; i < ops.size(); ++i)
        q.bind(QStringLiteral("O%1").arg(i), ops.at(i));
    const db::Resultado r = q.executar();
    if (r.vazio() || !FAbrePedidoC(r.primeira().texto(u"CODPEDIDO").trimmed()))
        return false;
    VoltaConsCab();
    return true;
}

void DigitacaoPedido::VoltaConsCab()
{
    status1 = QStringLiteral("Consulta");
    PCamposNaoEnabledCab();
    PMostraDadosCab();
    PedidoSelecionado = true;
    HabilitaOpcaoCab();
}

QString FTextoTipoPedidoDevol(const QString &tipo)
{
    if (tipo == QLatin1String("51"))
        return QStringLiteral("51 - Digitação/Emissão Notas");
    if (tipo == QLatin1String("55"))
        return QStringLiteral("55 - PDV Não Fiscal");
    if (tipo == QLatin1String("56"))
        return QStringLiteral("56 - PDV Fiscal");
    return tipo;
}

ResultadoCampo CodOperExit2(DigitacaoPedido &e, SaidaCampo saida)
{
    ResultadoCampo r;
    CampoNf &f = e.cab.operacao;
    const ParametrosEntrada &p = e.parametros();
    if (f.habilitado && !f.vazio()) {
        zeros(f, 3);
        const OperacaoNf *op = e.FOperacaoDaLista(f.texto);
        if (!op)
            return recusa(kMsgOperacaoInvalida, QStringLiteral("CodOper"), TipoMensagem::Aviso, true);
        const QString nop = op->coluna("NOP");
        // "    /    " as the masked field leaves it.
        if (!nop.contains(QRegularExpression(QStringLiteral("[0-9]"))))
            return recusa(kMsgOperacaoSemCfop, QStringLiteral("CodOper"), TipoMensagem::Informacao, true);
        if (p.usaNFe && op->sim("FRETEINCIDEICMS") && p.icmsFreteEstado)
            return recusa(kMsgFreteIcmsEstado, QStringLiteral("CodOper"), TipoMensagem::Informacao, true);
        if (op->coluna("TPOPERACAO") == QLatin1String("4") && p.usaNFSe)
            r.avisa(kMsgServicoNFSe, TipoMensagem::Informacao);
        if (saida == SaidaCampo::Enter)
            r.proximo = QStringLiteral("DataPedido");
    }
    if (saida == SaidaCampo::Gravacao && f.vazio() && e.opcaoCab != ModoTela::Consulta)
        return recusa(kMsgOperacaoEmBranco, QStringLiteral("CodOper"));
    e.PPosicionaOperacao(f.texto);
    if (e.operacao) {
        const OperacaoNf &op = *e.operacao;
        const bool devolucao =
            op.sim("DEVVENDA") || op.sim("DEVCONSIG") ||
            (!p.codOperProntaEntregaDev.isEmpty() && op.codigo() == p.codOperProntaEntregaDev);
        if (op.sim("DEVCMP"))
            PDevCompraVisivel(e, emEdicao(e));
        else
            PDevolucaoVisivel(e, devolucao && emEdicao(e));
        const QString tipo = e.TipoOperacaoAtual;
        if (op.sim("ICMSBASEREDUZIDA")) {
            const bool pode = !QStringList{QStringLiteral("2"), QStringLiteral("3"), QStringLiteral("4"),
                                           QStringLiteral("C"), QStringLiteral("D")}
                                   .contains(tipo) &&
                              emEdicao(e);
            e.cab.descontoPerc.habilitado = e.cab.descontoVlr.habilitado = pode;
        }
        if (ehCD(tipo)) {
            e.cab.descontoPerc.habilitado = e.cab.descontoVlr.habilitado = false;
            e.cab.descontoPerc.texto = e.cab.descontoVlr.texto = formata(Decimal(), 2);
        } else if (p.descontoCab && op.coluna("ICMSBASEREDUZIDA") == QLatin1String("N") && emEdicao(e)) {
            e.cab.descontoPerc.habilitado = e.cab.descontoVlr.habilitado = true;
        }
        if (p.conectarBDAtivo && op.coluna("GERALIVROS") != QLatin1String("2"))
            return recusa(kMsgOperacaoConectarBD, QStringLiteral("CodOper"));
    } else {
        e.cab.devolucaoVisivel = false;
    }
    return r;
}

ResultadoCampo DataPedidoExit2(DigitacaoPedido &e, SaidaCampo saida)
{
    CampoNf &f = e.cab.data;
    if (!f.habilitado)
        return {};
    // The mask's blanks and underscores are no date typed: the blank message, not the invalid one.
    const QString texto = shell::FDataEmBranco(f.texto) ? shell::DataEmBranco.toString() : f.texto;
    shell::ResultadoData d = shell::validaData(texto, QStringLiteral("Data do pedido"),
                                               e.sessao().dataMovimento(), e.sessao().AnoBase);
    // Only the dates a station can mean are kept, as everywhere a date is saved.
    if (d.ok() && !shell::FDataGravavel(shell::FDataDoTexto(d.texto))) {
        d.recusa = shell::Recusa::de(QStringLiteral("Data do pedido inválida.  "), {},
                                     shell::TipoMensagem::Exclamacao)
                       .limpando();
        d.recusa.titulo = QStringLiteral("Alerta");
    }
    if (!d.ok()) {
        if (d.recusa.limpaCampo)
            f.texto.clear();
        ResultadoCampo r;
        static_cast<shell::Recusa &>(r) = d.recusa;
        r.campo = QStringLiteral("DataPedido");
        return r;
    }
    f.texto = d.texto;
    ResultadoCampo r;
    r.avisos = d.recusa.avisos;
    if (e.operacao && e.operacao->coluna("GERALIVROS") != QLatin1String("2") && !f.vazio()) {
        const db::Resultado fil = e.conexao().consultar(
            QStringLiteral("SELECT ABERTOINIFISC, ABERTOFIMFISC FROM FILIAIS WHERE CODEMPRESA = :E"),
            {{QStringLiteral("E"), e.sessao().CodEmpresaAtual}});
        if (!fil.vazio()) {
            const QDate ini = fil.primeira().data(u"ABERTOINIFISC"),
                        fim = fil.primeira().data(u"ABERTOFIMFISC");
            const QDate data = QDate::fromString(f.texto, QStringLiteral("dd/MM/yyyy"));
            if (ini.isValid() && fim.isValid() && (data < ini || data > fim))
                return recusa(kMsgForaPeriodoFiscal.arg(ini.toString(QStringLiteral("dd/MM/yyyy")),
                                                        fim.toString(QStringLiteral("dd/MM/yyyy"))),
                              QStringLiteral("DataPedido"));
        }
    }
    if (saida == SaidaCampo::Enter) {
        const std::pair<const CampoNf *, const char *> seguintes[] = {
            {&e.cab.pedido, "CodPedido"},
            {&e.cab.tipoPedidoDevol, "TipoPedidoDevol"},
            {&e.cab.codPedidoDevol, "CodPedidoDevol"},
            {&e.cab.pedidoCliente, "PedidoCliente"},
            {&e.cab.cliente, "CodCliente"}};
        for (const auto &[campo, nome] : seguintes) {
            const bool visivel =
                (campo != &e.cab.tipoPedidoDevol && campo != &e.cab.codPedidoDevol) || e.cab.devolucaoVisivel;
            if (campo->habilitado && visivel) {
                r.proximo = QString::fromLatin1(nome);
                break;
            }
        }
    }
    return r;
}

ResultadoCampo CodPedidoExit2(DigitacaoPedido &e, SaidaCampo saida)
{
    CampoNf &f = e.cab.pedido;
    if (!f.habilitado)
        return {};
    const ParametrosEntrada &p = e.parametros();
    const QString campo = QStringLiteral("CodPedido");
    if (f.vazio()) {
        if (p.numerarPedAuto == QLatin1String("N"))
            return recusa(kMsgPedidoEmBranco, campo);
        return {};
    }
    zeros(f, 8);
    const ModoTela opcao = e.opcaoCab;
    if (!e.FAbrePedidoC(f.texto)) {
        if (opcao == ModoTela::Inclusao)
            return {};
        return recusa(kMsgPedidoNaoCadastrado, campo, TipoMensagem::Aviso, true);
    }
    const QString codOper = e.colunaPedido("CODOPER");
    if (!p.operacoesUsuario.isEmpty() && !p.operacoesUsuario.contains(codOper)) {
        e.pedidoC = {};
        e.PCamposLimpaCab();
        return recusa(kMsgUsuarioOperacaoPedido.arg(e.sessao().UsuarioAtual, codOper), campo);
    }
    if (opcao == ModoTela::Inclusao && !e.pedidoC.primeira().nulo(u"DATAPEDIDO")) {
        e.pedidoC = {};
        f.texto = shell::FZeroEsquerda(
            QString::number(FMaiorCodPedido(e.conexaoNf(), e.sessao().CodEmpresaAtual).value_or(0) + 1), 8);
        return recusa(kMsgPedidoJaCadastrado, campo);
    }
    if (opcao != ModoTela::Inclusao)
        e.PMostraDadosCab();
    if (opcao != ModoTela::Inclusao && opcao != ModoTela::Consulta && opcao != ModoTela::Lista &&
        e.pedidoFaturado()) {
        e.pedidoC = {};
        e.PCamposLimpaCab();
        return recusa(kMsgPedidoJaFaturado, campo, TipoMensagem::Aviso, true);
    }
    ResultadoCampo r;
    switch (opcao) {
    case ModoTela::Exclusao:
        e.PedidoSelecionado = true;
        r.acao = AcaoOpcao::Exclui;
        break;
    case ModoTela::Alteracao:
        e.PedidoSelecionado = true;
        e.PCamposEnabledCab();
        e.cab.operacao.habilitado = e.cab.pedido.habilitado = e.cab.data.habilitado = false;
        e.cab.tipoPedidoDevol.habilitado = e.cab.codPedidoDevol.habilitado = false;
        e.botoes.ok = true;
        r.proximo =
            e.cab.pedidoCliente.habilitado ? QStringLiteral("PedidoCliente") : QStringLiteral("CodPrazo");
        break;
    case ModoTela::Consulta: {
        const bool faturado = e.pedidoFaturado();
        e.PCamposNaoEnabledCab();
        e.PedidoSelecionado = true;
        e.status1 = QStringLiteral("Consulta");
        e.HabilitaOpcaoCab();
        if (faturado)
            e.botoes.faturar = false;
        break;
    }
    case ModoTela::Lista:
        e.PedidoSelecionado = true;
        if (shell::Recusa lotes = FVerificaLotesEntrada(e, {}); lotes.recusada()) {
            static_cast<shell::Recusa &>(r) = lotes;
            r.campo = campo;
        } else if (ehCD(e.TipoOperacaoAtual)) {
            r.texto = kMsgNotaComplemento;
            r.campo = campo;
            r.acao = AcaoOpcao::CancelaOpcao;
        } else {
            r.acao = AcaoOpcao::ImprimeNota;
        }
        break;
    default:
        break;
    }
    (void)saida;
    return r;
}

ResultadoCampo CodClienteExit2(DigitacaoPedido &e, SaidaCampo saida)
{
    CampoNf &f = e.cab.cliente;
    const QString campo = QStringLiteral("CodCliente");
    const ParametrosEntrada &p = e.parametros();
    const bool geraRec = e.operacao && e.operacao->sim("GERAREC");
    ResultadoCampo r;
    if (f.habilitado) {
        if (f.vazio() && saida == SaidaCampo::Enter) {
            e.CodFornecCliente.clear();
            r.abrePesquisa = true;
            r.silenciosa = true;
            r.campo = campo;
            return r;
        }
        if (!f.vazio()) {
            zeros(f, 8);
            e.CodFornecCliente.clear();
            shell::CampoCodigo cc{f.texto, true};
            const shell::ClienteValidado v = shell::FValidaClienteBloqueio(e.conexao(), cc, geraRec);
            if (v.aviso.recusada()) {
                f.texto = cc.texto;
                ResultadoCampo x;
                static_cast<shell::Recusa &>(x) = v.aviso;
                x.campo = campo;
                x.limpaCampo = true;
                return x;
            }
            e.cliente = clientes::registroCliente(e.conexao(), f.texto);
            if (e.cliente.vazio())
                return recusa(kMsgClienteNaoCadastrado, campo, TipoMensagem::Informacao);
            if (shell::Recusa nfe = FValidaCadastrosNFe(e); nfe.recusada()) {
                ResultadoCampo x;
                static_cast<shell::Recusa &>(x) = nfe;
                return x;
            }
            const QDate validade = e.cliente.primeira().data(u"DT_VALCAD");
            if (validade.isValid() && validade <= e.sessao().dataMovimento()) {
                e.cliente = {};
                return recusa(kMsgRenovacaoVencida.arg(validade.toString(QStringLiteral("dd/MM/yyyy"))),
                              campo, TipoMensagem::Informacao, true);
            }
            e.CodFornecCliente = e.colunaCliente("CODFORNEC");
            e.cab.nomeCliente = e.colunaCliente("NOME");
            e.PessoaCliente = e.colunaCliente("PESSOA_FJ");
            // The order being returned must be this client's.
            const QString tipoDevol = e.cab.tipoPedidoDevol.texto.left(2);
            if (e.cab.devolucaoVisivel && e.cab.codPedidoDevol.habilitado && !e.cab.codPedidoDevol.vazio() &&
                (tipoDevol == QLatin1String("51") || tipoDevol == QLatin1String("55") ||
                 tipoDevol == QLatin1String("56"))) {
                auto devolvido = [&](const QString &cliente) {
                    ConsultaMontada q =
                        FMontaSqlPedidoC(e.sessao().CodEmpresaAtual, tipoDevol, e.cab.codPedidoDevol.texto);
                    if (!cliente.isEmpty()) {
                        q.linhas << QStringLiteral("AND (CODCLIENTE = :PCODCLIENTE)");
                        q.parametros.push_back({QStringLiteral("PCODCLIENTE"), cliente});
                    }
                    return q.roda(e.conexao());
                };
                if (devolvido(f.texto).vazio()) {
                    if (tipoDevol != QLatin1String("56")) {
                        const db::Resultado outro = devolvido({});
                        f.texto = outro.vazio() ? QString() : outro.primeira().texto(u"CODCLIENTE").trimmed();
                        e.cliente = clientes::registroCliente(e.conexao(), f.texto);
                        e.cab.nomeCliente = e.colunaCliente("NOME");
                        return recusa(kMsgClienteDiferenteDevolvido, campo, TipoMensagem::Informacao);
                    }
                    if (!shell::FParametroSim(e.conexao(), "PARATLM", "DEVOLSEMPRECREDITO"))
                        r.avisa(kMsgClienteDiferenteEcf, TipoMensagem::Informacao);
                }
            }
            if (e.opcaoCab == ModoTela::Inclusao && e.CodFornecCliente.isEmpty() && e.operacao) {
                if (e.operacao->sim("DEVCONSIGNAOVEND"))
                    return recusa(kMsgConsigNaoVendSemFornecedor, campo, TipoMensagem::Aviso, true);
                if (e.operacao->sim("DEVCONSIG"))
                    return recusa(kMsgConsigSemFornecedor, campo, TipoMensagem::Aviso, true);
            }
            if (p.placaVeiculoTransp && e.cab.transportadora.vazio())
                e.cab.transportadora.texto = e.colunaCliente("CODTRANSPT");
            const QString tipoVenda = e.colunaCliente("CODTVENDA");
            if (!tipoVenda.isEmpty()) {
                e.cab.tipoVenda.texto = tipoVenda;
                const db::Resultado tv = e.conexao().consultar(
                    QStringLiteral("SELECT DESCPERC FROM TIPOVENDA WHERE CODTVENDA = :C"),
                    {{QStringLiteral("C"), tipoVenda}});
                if (!tv.vazio() && tv.primeira().decimal(u"DESCPERC") > Decimal())
                    e.cab.descontoPerc.texto = formata(tv.primeira().decimal(u"DESCPERC"), 2);
            }
            if (saida == SaidaCampo::Enter) {
                if (const QString prazo = e.colunaCliente("CODPRAZO"); !prazo.isEmpty())
                    e.cab.prazo.texto = prazo;
                if (const QString vend = e.colunaCliente("CODVENDEND1"); !vend.isEmpty()) {
                    const db::Resultado v2 = e.conexao().consultar(
                        QStringLiteral("SELECT COMISSAO FROM VENDEND WHERE CODVENDEDOR = :V AND ATIVO = 'S'"),
                        {{QStringLiteral("V"), vend}});
                    if (!v2.vazio()) {
                        e.cab.vendedor.texto = vend;
                        e.cab.comissao.texto = formata(v2.primeira().decimal(u"COMISSAO"), 2);
                    }
                }
                if (const QString transp = e.colunaCliente("CODTRANSPT"); !transp.isEmpty())
                    e.cab.transportadora.texto = transp;
            }
            PFiltraPrazosCliente(e);
            e.UFDestino = e.colunaCliente("ESTADOENT");
            if (e.UFDestino.isEmpty())
                e.UFDestino = e.colunaCliente("ESTADO");
            const shell::Recusa cliente = FChecaClienteEntrada(e, saida == SaidaCampo::Enter);
            r.avisos.insert(r.avisos.end(), cliente.avisos.begin(), cliente.avisos.end());
            if (cliente.recusada()) {
                ResultadoCampo x;
                static_cast<shell::Recusa &>(x) = cliente;
                x.avisos = r.avisos;
                x.campo = campo;
                return x;
            }
        }
    }
    if (saida == SaidaCampo::Gravacao && f.vazio())
        return recusa(kMsgClienteEmBranco, campo);
    if (saida == SaidaCampo::Enter && !f.vazio())
        r.proximo = QStringLiteral("CodPrazo");
    return r;
}

ResultadoCampo FClientePesquisado(DigitacaoPedido &e, const QString &codCliente)
{
    const QString campo = QStringLiteral("CodCliente");
    const db::Resultado c = clientes::registroCliente(e.conexao(), codCliente);
    if (c.vazio())
        return recusa(kMsgClienteNaoCadastrado, campo, TipoMensagem::Informacao);
    const db::Linha &l = c.primeira();
    e.CodFornecCliente = l.texto(u"CODFORNEC").trimmed();
    e.PessoaCliente = l.texto(u"PESSOA_FJ").trimmed();
    if (e.operacao && e.operacao->sim("GERAREC") && l.texto(u"CLIBLOQUEADO").trimmed() == QLatin1String("S"))
        return recusa(kMsgClienteBloqueado, campo, TipoMensagem::Aviso, true);
    if (l.texto(u"ATIVO").trimmed() == QLatin1String("N"))
        return recusa(kMsgClienteInativo, campo, TipoMensagem::Aviso, true);
    e.cab.cliente.texto = l.texto(u"CODCLIENTE").trimmed();
    e.cab.nomeCliente = l.texto(u"NOME").trimmed();
    return {};
}

QStringList FPrazosLiberados(const DigitacaoPedido &e)
{
    QStringList codigos;
    if (e.cab.cliente.vazio() || e.cliente.vazio())
        return codigos;
    const QString lista = e.colunaCliente("PRAZOPGTOLIBERADO");
    for (int i = 0; i + 3 <= lista.size(); i += 4)
        codigos << lista.mid(i, 3);
    return codigos;
}

QStringList PFiltraPrazosCliente(DigitacaoPedido &e)
{
    const QStringList codigos = FPrazosLiberados(e);
    if (!codigos.isEmpty() && !e.cab.prazo.vazio() && !codigos.contains(e.cab.prazo.texto.trimmed()))
        e.cab.prazo.texto.clear();
    return codigos;
}

ResultadoCampo CodPrazoExit2(DigitacaoPedido &e, SaidaCampo saida)
{
    CampoNf &f = e.cab.prazo;
    if (!f.habilitado)
        return {};
    const QString campo = QStringLiteral("CodPrazo");
    const ParametrosEntrada &p = e.parametros();
    if (!f.vazio()) {
        zeros(f, 3);
        if (!cadastros::FCondicaoCadastrada(e.conexao(), f.texto))
            return recusa(kMsgPrazoNaoCadastrado, campo, TipoMensagem::Aviso, true);
        const QString liberados = e.colunaCliente("PRAZOPGTOLIBERADO");
        if (!FLocPrazo(liberados, f.texto))
            return recusa(kMsgPrazoForaDoCliente, campo, TipoMensagem::Aviso, true);
    }
    ResultadoCampo r;
    if (saida == SaidaCampo::Enter)
        r.proximo =
            e.cab.descontoPerc.habilitado ? QStringLiteral("DescontoPerc") : QStringLiteral("CodVendedor");
    if (p.geraNfClienteAv && !e.cab.cliente.vazio() && e.cab.cliente.texto.trimmed() == p.clienteAvulso) {
        e.cab.nomeCliente = kNomeClienteAvulso;
        const bool avista =
            f.texto.trimmed() == QLatin1String("000") && p.liquidaDocAVista == QLatin1String("2");
        if (e.operacao && e.operacao->sim("GERAREC") && !avista)
            return recusa(kMsgAvulsoReceber, campo, TipoMensagem::Aviso, true);
    }
    return r;
}

ResultadoCampo CodVendedorExit2(DigitacaoPedido &e, SaidaCampo saida)
{
    CampoNf &f = e.cab.vendedor;
    if (!f.habilitado)
        return {};
    const QString campo = QStringLiteral("CodVendedor");
    if (f.vazio()) {
        if (!(e.operacao && e.operacao->sim("DEVCMP")))
            return recusa(kMsgVendedorEmBranco, campo);
        return {};
    }
    zeros(f, 4);
    shell::CampoCodigo cc{f.texto, true};
    if (shell::Recusa v = shell::FValidaVendedor(e.conexao(), cc); v.recusada()) {
        f.texto = cc.texto;
        ResultadoCampo x;
        static_cast<shell::Recusa &>(x) = v;
        x.campo = campo;
        return x;
    }
    ResultadoCampo r;
    if (saida == SaidaCampo::Enter) {
        const db::Resultado v =
            e.conexao().consultar(QStringLiteral("SELECT COMISSAO FROM VENDEND WHERE CODVENDEDOR = :V"),
                                  {{QStringLiteral("V"), f.texto}});
        if (!v.vazio())
            e.cab.comissao.texto = formata(v.primeira().decimal(u"COMISSAO"), 2);
        r.proximo = e.cab.comissao.habilitado ? QStringLiteral("Comissao") : QStringLiteral("CodTranspt");
    }
    return r;
}

ResultadoCampo CodVendedor2Exit2(DigitacaoPedido &e, SaidaCampo saida)
{
    CampoNf &f = e.cab.vendedor2;
    if (!f.habilitado || f.vazio())
        return {};
    zeros(f, 4);
    // Only the active sellers are listed: an inactive one is as unknown.
    const db::Resultado v = e.conexao().consultar(
        QStringLiteral("SELECT COMISSAO FROM VENDEND WHERE CODVENDEDOR = :V AND ATIVO = 'S'"),
        {{QStringLiteral("V"), f.texto}});
    if (v.vazio()) {
        f.texto.clear();
        return recusa(shell::kMsgVendedorNaoCadastrado, QStringLiteral("CodVendedor2"), TipoMensagem::Aviso,
                      true);
    }
    ResultadoCampo r;
    if (saida == SaidaCampo::Enter) {
        e.cab.comissao2.texto = formata(v.primeira().decimal(u"COMISSAO"), 2);
        r.proximo = QStringLiteral("Comissao2");
    }
    return r;
}

ResultadoCampo ComissaoExit2(DigitacaoPedido &e, bool segunda)
{
    CampoNf &f = segunda ? e.cab.comissao2 : e.cab.comissao;
    if (valorDe(f) >= Decimal())
        return {};
    ResultadoCampo r = recusa(kMsgComissaoNegativa,
                              f.habilitado ? QString::fromLatin1(segunda ? "Comissao2" : "Comissao")
                                           : QStringLiteral("TipoVenda"),
                              TipoMensagem::Informacao);
    f.texto.clear();
    return r;
}

ResultadoCampo CodTransptExit2(DigitacaoPedido &e, SaidaCampo saida)
{
    CampoNf &f = e.cab.transportadora;
    if (!f.habilitado || f.vazio())
        return {};
    zeros(f, 4);
    if (!cadastros::FTransportadoraCadastrada(e.conexao(), f.texto))
        return recusa(kMsgTransportadoraNaoCadastrada, QStringLiteral("CodTranspt"), TipoMensagem::Aviso,
                      true);
    ResultadoCampo r;
    if (saida == SaidaCampo::Enter)
        r.proximo = QStringLiteral("Observacao");
    return r;
}

ResultadoCampo DescontoPercExit2(DigitacaoPedido &e, SaidaCampo)
{
    if (!e.cab.descontoPerc.habilitado)
        return {};
    const Decimal maximo =
        shell::FValorDigitado(shell::FValorParametro(e.conexao(), "PARATLM", "PERCMAXDESCNF"), 2);
    ResultadoCampo r;
    static_cast<shell::Recusa &>(r) = DescontoPercExit2(valorDe(e.cab.descontoPerc), maximo);
    if (r.recusada() && r.campo.isEmpty())
        r.campo = QStringLiteral("DescontoPerc");
    return r;
}

ResultadoCampo FDescontoVlrValido(DigitacaoPedido &e)
{
    if (e.cab.descontoVlr.habilitado && valorDe(e.cab.descontoVlr) < Decimal())
        return recusa(kMsgDescontoNegativo, QStringLiteral("DescontoVlr"));
    return {};
}

ResultadoCampo CodProjExit2(DigitacaoPedido &e, SaidaCampo)
{
    CampoNf &f = e.cab.projeto;
    if (!f.habilitado || f.texto.trimmed().toLongLong() <= 0 || !e.parametros().controleProjetos)
        return {};
    const QString campo = QStringLiteral("CodProj");
    const std::optional<ProjetoCadastrado> p =
        FProjetoDaFilial(e.conexao(), e.sessao().CodEmpresaAtual, f.texto.trimmed().toLongLong());
    const auto recusado = [&](const QString &texto) {
        f.texto = QStringLiteral("0");
        e.cab.dicaProjeto.clear();
        return recusa(texto, campo);
    };
    if (!p)
        return recusado(kMsgProjetoInexistente);
    if (p->concluido)
        return recusado(kMsgProjetoConcluido);
    if (p->codCliente != e.cab.cliente.texto.trimmed())
        return recusado(kMsgProjetoOutroCliente);
    e.cab.dicaProjeto = QStringLiteral("Identificação: ") + p->nome;
    return {};
}

ResultadoCampo TipoVendaExit2(DigitacaoPedido &e, SaidaCampo)
{
    CampoNf &f = e.cab.tipoVenda;
    if (!f.habilitado)
        return {};
    const QString codigo = shell::FZeroEsquerda(f.texto.trimmed(), 4);
    std::optional<TipoVenda> tipo;
    bool prazoDoTipo = false;
    if (!f.vazio()) {
        const db::Resultado t = e.conexao().consultar(
            QStringLiteral("SELECT CODTVENDA, DESCPERC FROM TIPOVENDA WHERE CODTVENDA = :C"),
            {{QStringLiteral("C"), codigo}});
        if (!t.vazio())
            tipo = TipoVenda{t.primeira().texto(u"CODTVENDA").trimmed(), t.primeira().decimal(u"DESCPERC")};
        // A sale type without terms of its own restricts none, as the counter reads it.
        const db::Resultado prazos =
            e.conexao().consultar(QStringLiteral("SELECT CODPRAZO FROM PRAZOSTIPOVENDA WHERE CODTVENDA = :C"),
                                  {{QStringLiteral("C"), codigo}});
        prazoDoTipo = prazos.vazio();
        for (const db::Linha &l : prazos)
            prazoDoTipo = prazoDoTipo || l.texto(u"CODPRAZO").trimmed() == e.cab.prazo.texto.trimmed();
    }
    const TipoVendaPedido v = TipoVendaExit2(f.texto, tipo, e.cab.prazo.texto, prazoDoTipo);
    ResultadoCampo r;
    static_cast<shell::Recusa &>(r) = v.recusa;
    if (r.recusada()) {
        if (r.campo.isEmpty())
            r.campo = QStringLiteral("TipoVenda");
        return r;
    }
    if (!f.vazio())
        f.texto = v.codTVenda;
    if (v.descontoPerc > Decimal())
        e.cab.descontoPerc.texto = formata(v.descontoPerc, 2);
    return r;
}

ResultadoCampo FValidaVendaAVista(DigitacaoPedido &e)
{
    const CampoNf &tv = e.cab.tipoVenda;
    if (!tv.habilitado || tv.vazio())
        return {};
    const db::Resultado r =
        e.conexao().consultar(QStringLiteral("SELECT VENDAAVISTA FROM TIPOVENDA WHERE CODTVENDA = :C"),
                              {{QStringLiteral("C"), tv.texto}});
    if (!r.vazio() && r.primeira().texto(u"VENDAAVISTA").trimmed() == QLatin1String("S") &&
        e.cab.prazo.texto.trimmed() != QLatin1String("000"))
        return recusa(kMsgVendaSoAVista, QStringLiteral("CodPrazo"), TipoMensagem::Informacao);
    return {};
}

void PCopiaProfissionalDevolucao(DigitacaoPedido &e)
{
    db::Conexao &c = e.conexao();
    const QString devolvido = e.cab.codPedidoDevol.texto.trimmed();
    if (devolvido.isEmpty())
        return;
    const db::Resultado r =
        pedidos::FLe(c, pedidos::Tabela::Complemento,
                     {e.sessao().CodEmpresaAtual, e.cab.tipoPedidoDevol.texto.left(2), devolvido},
                     {{QStringLiteral("CODCLIENTE"), e.cab.cliente.texto.trimmed()}});
    if (r.vazio())
        return;
    // The return's own row may be missing (an order saved before): it is written, never left out.
    pedidos::PIncluiOuAltera(db::EscopoTransacao(c, QStringLiteral("PCopiaProfissionalDevolucao")),
                             pedidos::Tabela::Complemento,
                             {{QStringLiteral("CODEMPRESA"), e.sessao().CodEmpresaAtual},
                              {QStringLiteral("TIPOPEDIDO"), kTipoPedidoNF},
                              {QStringLiteral("CODPEDIDO"), e.cab.pedido.texto.trimmed()},
                              {QStringLiteral("CODCLIENTE"), e.cab.cliente.texto.trimmed()},
                              {QStringLiteral("CODPROF"), r.primeira().valor(u"CODPROF")},
                              {QStringLiteral("COMISSAOPROF"), r.primeira().valor(u"COMISSAOPROF")}});
}

void PGravaCamposPedidoC(DigitacaoPedido &e)
{
    db::Conexao &c = e.conexao();
    const db::EscopoTransacao escopo(c, QStringLiteral("PGravaCamposPedidoC"));
    const ParametrosEntrada &p = e.parametros();
    const bool inclui = e.opcaoCab == ModoTela::Inclusao;
    CabecalhoNf &cab = e.cab;
    const QString filial = e.sessao().CodEmpresaAtual;
    const QString clienteAnterior = e.colunaPedido("CODCLIENTE");
    const QString pedidoAnterior = e.colunaPedido("CODPEDIDO");

    pedidos::Colunas v;
    auto poe = [&](const char *coluna, db::Valor valor) {
        v.emplace_back(QString::fromLatin1(coluna), std::move(valor));
    };
    poe("CODOPER", textoOuNulo(cab.operacao.texto));
    poe("CODEMPRESA", filial);
    poe("CODPEDIDO", cab.pedido.texto.trimmed());
    poe("TIPOPEDIDO", kTipoPedidoNF);
    poe("PEDIDOCLIENTE", textoOuNulo(cab.pedidoCliente.texto));
    poe("CODCLIENTE", cab.cliente.texto.trimmed());
    const QDate data = QDate::fromString(cab.data.texto, QStringLiteral("dd/MM/yyyy"));
    poe("DATAPEDIDO", data.isValid() ? db::Valor(data) : db::Valor());
    poe("CODPRAZO", textoOuNulo(cab.prazo.texto));
    poe("CODVENDEDOR", textoOuNulo(cab.vendedor.texto));
    poe("CODTRANSPT", textoOuNulo(cab.transportadora.texto));
    if (!cab.observacao.vazio()) {
        poe("OBSERVACAO1", textoOuNulo(e.ObsPedido1.isEmpty() ? cab.observacao.texto : e.ObsPedido1));
        poe("OBSERVACAO2", textoOuNulo(e.ObsPedido2));
        poe("OBSERVACAO3", textoOuNulo(e.ObsPedido3));
    } else {
        // The observation cleared: its other lines go with it (as the window left them).
        poe("OBSERVACAO1", db::Valor());
        poe("OBSERVACAO2", textoOuNulo(e.ObsPedido2));
        poe("OBSERVACAO3", textoOuNulo(e.ObsPedido3));
    }
    poe("DESCONTOPERC", valorDe(cab.descontoPerc));
    poe("DESCONTOVLR", valorDe(cab.descontoVlr));
    poe("VLRACRESCIMO", Decimal());
    poe("COMISSAO", valorDe(cab.comissao));
    poe("FATURADO", QStringLiteral("N"));
    poe("CODVENDEDOR2", textoOuNulo(cab.vendedor2.texto));
    poe("COMISSAO2", valorDe(cab.comissao2));
    poe("CODTVENDA", textoOuNulo(cab.tipoVenda.texto));
    poe("CODPROJ", cab.projeto.vazio() ? db::Valor() : db::Valor(valorDe(cab.projeto, 0).parteInteira()));
    const QString tipoDevol = cab.tipoPedidoDevol.texto.left(2).trimmed();
    if (cab.devolucaoVisivel && !tipoDevol.isEmpty() && !cab.codPedidoDevol.vazio()) {
        poe("TIPOPEDIDODEVOLUCAO", tipoDevol);
        poe("CODPEDIDODEVOLUCAO", cab.codPedidoDevol.texto.trimmed());
    } else if (!cab.codPedidoDevol.vazio() && e.operacao && e.operacao->sim("DEVCMP")) {
        poe("TIPOPEDIDODEVOLUCAO", QStringLiteral("01"));
        poe("CODPEDIDODEVOLUCAO", cab.codPedidoDevol.texto.trimmed());
    }
    poe("USUARIO", e.sessao().UsuarioAtual);
    poe("HORA", QTime::currentTime().toString(QStringLiteral("hh:mm:ss")));

    // An older database lacks some of them.
    const QStringList existentes = colunasDe(c, QStringLiteral("PEDIDOC"));
    std::erase_if(v, [&](const pedidos::Coluna &k) { return !existentes.contains(k.nome); });
    if (inclui)
        pedidos::PInclui(escopo, pedidos::Tabela::Cabecalho, v);
    else
        pedidos::PAltera(escopo, pedidos::Tabela::Cabecalho, {filial, kTipoPedidoNF, pedidoAnterior}, v);
    if (!inclui && cab.cliente.habilitado && clienteAnterior != cab.cliente.texto.trimmed())
        pedidos::PAltera(escopo, pedidos::Tabela::Itens, {filial, kTipoPedidoNF, cab.pedido.texto.trimmed()},
                         {{QStringLiteral("CODCLIENTE"), cab.cliente.texto.trimmed()}});
    e.ObsPedido1.clear();
    e.ObsPedido2.clear();
    e.ObsPedido3.clear();
    const QString letra = shell::FLetraModo(e.opcaoCab);
    if (e.TipoOperacaoAtual == QLatin1String("A"))
        pedidos::PIncluiOuAltera(escopo, pedidos::Tabela::Complemento,
                                 {{QStringLiteral("CODEMPRESA"), filial},
                                  {QStringLiteral("TIPOPEDIDO"), kTipoPedidoNF},
                                  {QStringLiteral("CODPEDIDO"), cab.pedido.texto.trimmed()},
                                  {QStringLiteral("CODCLIENTE"), cab.cliente.texto.trimmed()}});
    if (e.TipoOperacaoAtual == QLatin1String("A"))
        PCopiaProfissionalDevolucao(e);
    if (p.usarLog)
        shell::PGravaMovLog(c, e.sessao(), QStringLiteral("PEDIDOC"), chaveJunta(e, QString()), letra);
    if (e.sessao().UsarIntegracao && p.impPdvNaoFiscal) {
        const db::Resultado linha =
            pedidos::FLe(c, pedidos::Tabela::Cabecalho, {filial, kTipoPedidoNF, cab.pedido.texto.trimmed()});
        shell::PGravaMvInteg(c, QStringLiteral("PEDIDOC"), chaveJunta(e, QStringLiteral(";")), letra,
                             linha.vazio() ? std::vector<shell::CampoIntegracao>{}
                                           : pdv::FCamposIntegracao(linha.primeira()),
                             QStringLiteral("PEDIDOC"));
    }
}

ResultadoGravacao BtOkCabClick(DigitacaoPedido &e, const shell::Respostas &respostas)
{
    respostas.recomeca();
    ResultadoGravacao g;
    auto falha = [&](const ResultadoCampo &r) {
        static_cast<shell::Recusa &>(g) = r;
        return g;
    };
    const SaidaCampo s = SaidaCampo::Gravacao;
    using Checagem = std::function<ResultadoCampo()>;
    const Checagem checagens[] = {
        [&] { return CodOperExit2(e, s); },
        [&] { return CodPedidoExit2(e, s); },
        [&] { return CodClienteExit2(e, s); },
        [&] { return DescontoPercExit2(e, s); },
        [&] { return FDescontoVlrValido(e); },
        [&] { return DataPedidoExit2(e, s); },
        [&] { return TipoPedidoDevolExit2(e); },
        [&] { return CodPedidoDevolExit2(e, s); },
        [&] { return CodPrazoExit2(e, s); },
        [&] { return CodVendedorExit2(e, s); },
        [&] { return CodVendedor2Exit2(e, s); },
        [&] { return CodTransptExit2(e, s); },
        [&] { return CodProjExit2(e, s); },
        [&] { return TipoVendaExit2(e, s); },
        [&] { return FValidaVendaAVista(e); },
        // The remarks are stored and printed as typed: by the rule of every text field.
        [&] {
            for (const QString &t : {e.cab.observacao.texto, e.ObsPedido1, e.ObsPedido2, e.ObsPedido3})
                if (const QString r = shell::FRecusaCaractereControle(t, QStringLiteral("Observação"));
                    !r.isEmpty())
                    return recusa(r, QStringLiteral("Observacao"));
            return ResultadoCampo{};
        },
    };
    std::vector<shell::Aviso> avisos;
    for (const Checagem &ch : checagens) {
        ResultadoCampo r = ch();
        avisos.insert(avisos.end(), r.avisos.begin(), r.avisos.end());
        if (r.recusada()) {
            r.avisos = avisos;
            return falha(r);
        }
    }
    const ParametrosEntrada &p = e.parametros();
    if (e.operacao && e.operacao->sim("DEVCMP") && p.informaImpostosDevolucao)
        avisos.push_back({TipoMensagem::Aviso, kMsgDevolucaoCompraImpostos});
    g.avisos = avisos;
    if (e.cab.cliente.vazio()) {
        ResultadoCampo r =
            recusa(kMsgClienteEmBranco, QStringLiteral("CodCliente"), TipoMensagem::Aviso, true);
        r.avisos = avisos;
        return falha(r);
    }
    // A client that could not be changed was not checked by its field.
    if (!e.cab.cliente.habilitado)
        if (shell::Recusa nfe = FValidaCadastrosNFe(e); nfe.recusada()) {
            ResultadoCampo r;
            static_cast<shell::Recusa &>(r) = nfe;
            r.avisos = avisos;
            return falha(r);
        }
    if (e.cab.prazo.vazio()) {
        if (!e.colunaCliente("PRAZOPGTOLIBERADO").isEmpty()) {
            ResultadoCampo r = recusa(kMsgPrazosDoCliente, QStringLiteral("CodPrazo"));
            r.avisos = avisos;
            return falha(r);
        }
        if (p.umReceberPorNota == QLatin1String("S") && e.TipoOperacaoAtual != QLatin1String("C")) {
            ResultadoCampo r = recusa(kMsgPrazoUmPorNota, QStringLiteral("CodPrazo"));
            r.avisos = avisos;
            return falha(r);
        }
    }
    if (e.opcaoCab == ModoTela::Inclusao && e.operacao && e.operacao->sim("SOMENTEIMPORTACAO")) {
        ResultadoCampo r = recusa(kMsgSomenteImportacao, QStringLiteral("CodOper"));
        r.avisos = avisos;
        return falha(r);
    }
    if (e.cab.devolucaoVisivel && e.cab.tipoPedidoDevol.habilitado &&
        (e.cab.tipoPedidoDevol.vazio() || e.cab.codPedidoDevol.vazio()) && !e.DevolucaoConferida &&
        e.opcaoCab == ModoTela::Inclusao) {
        bool informa = false;
        try {
            informa = respostas.pergunta(kMsgPerguntaDevolucao);
        } catch (const shell::ErroPergunta &) {
            // Asked by the form, which runs the save again with the answer; the warnings come then.
            static_cast<shell::Recusa &>(g) = shell::Recusa::perguntando(kMsgPerguntaDevolucao);
            return g;
        }
        if (informa) {
            g.silenciosa = true;
            g.campo = e.cab.tipoPedidoDevol.vazio() ? QStringLiteral("TipoPedidoDevol")
                                                    : QStringLiteral("CodPedidoDevol");
            return g;
        }
        e.cab.tipoPedidoDevol.texto.clear();
        e.cab.codPedidoDevol.texto.clear();
    }
    e.DevolucaoConferida = false;

    const ModoTela opcao = e.opcaoCab;
    if (opcao != ModoTela::Inclusao && opcao != ModoTela::Alteracao)
        return g;
    const CabecalhoNf antes = e.cab;
    const QString obs1 = e.ObsPedido1, obs2 = e.ObsPedido2, obs3 = e.ObsPedido3;
    const bool repreciar = FRepreciaPorTipoVenda(e);
    // Run again whole after a conflict: from the header as it was typed.
    auto grava = [&](const QString &numero) {
        shell::PExecutaUnidade(e.conexao(), [&] {
            e.cab = antes;
            e.ObsPedido1 = obs1;
            e.ObsPedido2 = obs2;
            e.ObsPedido3 = obs3;
            if (!numero.isEmpty())
                e.cab.pedido.texto = numero;
            PGravaCamposPedidoC(e);
            // The items' new prices and the header's sale type stand or fall together.
            if (repreciar)
                PAtualizaPrecosTipoVenda(e);
        });
    };
    try {
        // A number left blank is drawn whenever the setting does not ask for it typed ("N"): never an
        // order saved without its number.
        const bool numera = p.numerarPedAuto == QLatin1String("S") ||
                            (p.numerarPedAuto != QLatin1String("N") && e.cab.pedido.vazio());
        if (opcao == ModoTela::Inclusao && numera)
            e.cab.pedido.texto = FGravaPedidoNumerado(e.conexao(), e.conexaoNf(), e.sessao().CodEmpresaAtual,
                                                      !p.numeracaoSemConferencia, grava);
        else
            grava({});
    } catch (const shell::ErroNegocio &x) {
        ResultadoCampo r = recusa(kMsgErroGravacaoCabecalho + x.texto(), QString());
        r.avisos = avisos;
        return falha(r);
    } catch (const std::exception &x) {
        ResultadoCampo r = recusa(kMsgErroGravacaoCabecalho + QString::fromUtf8(x.what()), QString());
        r.avisos = avisos;
        return falha(r);
    }
    e.FAbrePedidoC(e.cab.pedido.texto);
    if (opcao == ModoTela::Inclusao) {
        e.opcaoCab = ModoTela::Consulta;
        e.VoltaConsCab();
        const bool ajuste = e.TipoOperacaoAtual == QLatin1String("A") && e.operacao &&
                            e.operacao->coluna("NFEAJUSTE") == QLatin1String("3");
        g.depois = (ehCD(e.TipoOperacaoAtual) || ajuste) ? AposGravar::Faturar : AposGravar::Itens;
    } else {
        e.VoltaConsCab();
    }
    return g;
}

bool FRepreciaPorTipoVenda(const DigitacaoPedido &e)
{
    return e.opcaoCab == ModoTela::Alteracao && e.cab.tipoVenda.habilitado &&
           e.cab.tipoVenda.texto.trimmed() != e.colunaPedido("CODTVENDA").trimmed();
}

void PAtualizaPrecosTipoVenda(DigitacaoPedido &e)
{
    db::Conexao &c = e.conexao();
    const db::EscopoTransacao escopo(c, QStringLiteral("PAtualizaPrecosTipoVenda"));
    ContextoPrecoPadrao ctx;
    ctx.codEmpresa = e.sessao().CodEmpresaAtual;
    ctx.precoPorFilial = shell::FValorParametro(c, "PARAFAT", "PRECOPORFILIAL").trimmed();
    ctx.dataMovimento = e.sessao().dataMovimento();
    ctx.codTVenda = e.cab.tipoVenda.texto.trimmed();
    ctx.codPrazo = e.cab.prazo.texto.trimmed();
    ctx.nivelPreco = e.NivelPreco;
    if (e.operacao)
        ctx.usaSusNf = FOperacaoRegras(e.operacao->colunas).usaSusNf;
    const QString pedido = e.cab.pedido.texto.trimmed(), cliente = e.cab.cliente.texto.trimmed();
    const pedidos::ChavePedido chave{ctx.codEmpresa, kTipoPedidoNF, pedido};
    const db::Resultado itens =
        pedidos::FLe(c, pedidos::Tabela::Itens, chave, {{QStringLiteral("CODCLIENTE"), cliente}});
    for (const db::Linha &i : itens) {
        const QString prod = i.texto(u"CODPROD").trimmed(), grade = i.texto(u"CODGRADE");
        // A line typed without a product register (PRDNCAD) has no price of its own to take.
        if (prod.startsWith(QLatin1Char('P')))
            continue;
        const std::optional<Decimal> preco = FPrecoPadraoDoItem(c, ctx, prod, grade);
        if (!preco)
            throw shell::ErroNegocio(kMsgProdutoRepreciadoInexistente.arg(prod));
        pedidos::FAltera(escopo, pedidos::Tabela::Itens, chave, {{QStringLiteral("PRECOUNIT"), *preco}},
                         {{QStringLiteral("CODCLIENTE"), cliente},
                          {QStringLiteral("CODPROD"), prod},
                          {QStringLiteral("CODGRADE"), grade}});
    }
}

void PExcluiCab(DigitacaoPedido &e, const std::function<void()> &falhaTeste)
{
    db::Conexao &c = e.conexao();
    const ParametrosEntrada &p = e.parametros();
    const estoque::PedidoEntrada ped = e.PedidoC();
    const QString cliente = e.colunaPedido("CODCLIENTE");
    const QString codOrc = e.colunaPedido("CODORC"), empresaOrc = e.colunaPedido("CODEMPRESAORC");
    const QString empresaImportado = e.colunaPedido("CODEMPRESAIMPORTADO"),
                  tipoImportado = e.colunaPedido("TIPOPEDIDOIMPORTADO"),
                  pedidoImportado = e.colunaPedido("CODPEDIDOIMPORTADO");
    const bool integra = e.sessao().UsarIntegracao && p.impPdvNaoFiscal;
    const QString tipoSerie =
        (e.TipoOperacaoAtual == QLatin1String("A") || (e.operacao && e.operacao->sim("DEVVENDA")))
            ? QStringLiteral("06")
            : QStringLiteral("51");
    // Goods received in exchange and sold again keep the order: their serials' history needs it.
    for (const db::Linha &i :
         pedidos::FLe(c, pedidos::Tabela::Itens, {ped.codEmpresa, ped.tipoPedido, ped.codPedido})) {
        ItemSerial permuta;
        permuta.codEmpresa = ped.codEmpresa;
        permuta.codPedido = ped.codPedido;
        permuta.codProd = i.texto(u"CODPROD").trimmed();
        permuta.controleSerie = p.controleSerie;
        if (FHaPermutaVendida(c, permuta))
            throw shell::ErroNegocio(kMsgPermutaVendidaPedido.arg(permuta.codProd));
    }
    e.opcaoItem = ModoTela::Exclusao;
    shell::PExecutaUnidade(
        c,
        [&] {
            PGravaReservaOrcamento(c, e.sessao(), ped.codEmpresa, ped.codPedido, cliente);
            const db::EscopoTransacao escopo(c, QStringLiteral("PExcluiCab"));
            const pedidos::ChavePedido doPedido{ped.codEmpresa, ped.tipoPedido, ped.codPedido};
            const db::Resultado itens = pedidos::FLe(c, pedidos::Tabela::Itens, doPedido);
            for (const db::Linha &i : itens) {
                const QString prod = i.texto(u"CODPROD").trimmed(), grade = i.texto(u"CODGRADE").trimmed();
                // The goods received in exchange go with the order, as with its item.
                PExcluiPermuta(c, p.controleSerie, ped.codEmpresa, ped.codPedido, prod);
                c.executar(
                    QStringLiteral("UPDATE CONTSER SET TIPODOCRESERVA = NULL, DOCTORESERVA = NULL WHERE "
                                   "CODEMPRESA = :E AND CODPROD = :PR AND TIPODOCRESERVA = :T AND "
                                   "DOCTORESERVA = :P"),
                    {{QStringLiteral("E"), ped.codEmpresa},
                     {QStringLiteral("PR"), prod},
                     {QStringLiteral("T"), ped.tipoPedido},
                     {QStringLiteral("P"), ped.codPedido}});
                if (p.usarLog)
                    shell::PGravaMovLog(c, e.sessao(), QStringLiteral("PEDIDOI"),
                                        ped.codEmpresa + ped.tipoPedido + ped.codPedido + cliente + prod,
                                        QStringLiteral("E"));
                if (p.controleSerie)
                    c.executar(
                        QStringLiteral("DELETE FROM CONTSER WHERE CODEMPRESA = :E AND CODPROD = :PR AND "
                                       "TIPOMOV = :TM AND DOCUMENTO = :P"),
                        {{QStringLiteral("E"), ped.codEmpresa},
                         {QStringLiteral("PR"), prod},
                         {QStringLiteral("TM"), tipoSerie},
                         {QStringLiteral("P"), ped.codPedido}});
                if (p.usaKit && shell::FExisteTabela(c, QStringLiteral("BAIXANF")))
                    c.executar(
                        QStringLiteral("DELETE FROM BAIXANF WHERE CODEMPRESA = :E AND TIPOPEDIDO = :T AND "
                                       "CODPEDIDO = :P AND CODKIT = :K"),
                        {{QStringLiteral("E"), ped.codEmpresa},
                         {QStringLiteral("T"), ped.tipoPedido},
                         {QStringLiteral("P"), ped.codPedido},
                         {QStringLiteral("K"), prod}});
                if (integra)
                    shell::PGravaMvInteg(
                        c, QStringLiteral("PEDIDOI"),
                        QStringList{ped.codEmpresa, ped.tipoPedido, ped.codPedido, cliente, prod, grade}.join(
                            u';'),
                        QStringLiteral("E"), {}, QStringLiteral("PEDIDOI"));
                c.executar(
                    QStringLiteral("DELETE FROM PEDIDOIRECEITUARIO WHERE CODEMPRESA = :E AND TIPOPEDIDO = :T "
                                   "AND CODPEDIDO = :P AND CODPROD = :PR AND CODGRADE = :G"),
                    {{QStringLiteral("E"), ped.codEmpresa},
                     {QStringLiteral("T"), ped.tipoPedido},
                     {QStringLiteral("P"), ped.codPedido},
                     {QStringLiteral("PR"), prod},
                     {QStringLiteral("G"), grade}});
                pedidos::FExclui(escopo, pedidos::Tabela::Itens, doPedido,
                                 {{QStringLiteral("CODPROD"), prod}, {QStringLiteral("CODGRADE"), grade}});
            }
            c.executar(QStringLiteral(
                           "DELETE FROM MVLOTES WHERE CODEMPRESA = :E AND TIPOMOV = :TM AND DOCUMENTO = :P"),
                       {{QStringLiteral("E"), ped.codEmpresa},
                        {QStringLiteral("TM"), e.TipoMovDocumento},
                        {QStringLiteral("P"), ped.codPedido}});
            if (p.usarLog)
                shell::PGravaMovLog(c, e.sessao(), QStringLiteral("PEDIDOC"),
                                    ped.codEmpresa + ped.tipoPedido + ped.codPedido + cliente,
                                    QStringLiteral("E"));
            if (integra)
                shell::PGravaMvInteg(
                    c, QStringLiteral("PEDIDOC"),
                    QStringList{ped.codEmpresa, ped.tipoPedido, ped.codPedido, cliente}.join(u';'),
                    QStringLiteral("E"), {}, QStringLiteral("PEDIDOC"));
            pedidos::FExclui(escopo, pedidos::Tabela::Parcelas, doPedido);
            // A new order under the same number must not find the old free descriptions.
            pedidos::FExclui(escopo, pedidos::Tabela::NaoCadastrados, doPedido);
            pedidos::FExclui(escopo, pedidos::Tabela::Complemento, doPedido);
            if (!codOrc.isEmpty()) {
                if (!FOrcamentoPagoNoCaixa(c, codOrc, empresaOrc))
                    c.executar(
                        QStringLiteral(
                            "UPDATE ORCCABE SET CODIGOFEED = '' WHERE CODEMPRESA = :E AND CODORC = :O"),
                        {{QStringLiteral("E"), empresaOrc}, {QStringLiteral("O"), codOrc}});
            }
            // The counter order it was brought in from may be brought in again.
            if (!shell::FParametroSim(c, "PARAPDV", "USACONFCEGAPDV"))
                PAtualizaStatusImportado(escopo, empresaImportado, tipoImportado, pedidoImportado);
            if (falhaTeste)
                falhaTeste();
            pedidos::FExclui(escopo, pedidos::Tabela::Cabecalho, doPedido);
        },
        [](const QString &motivo) { return kMsgErroExclusao + motivo; });
    e.opcaoItem = ModoTela::Nenhum;
}

} // namespace faturamento

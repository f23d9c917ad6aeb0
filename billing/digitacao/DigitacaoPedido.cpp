#include "DigitacaoPedido.h"

#include "billing/digitacao/LotesEntrada.h"
#include "billing/digitacao/MensagensEntrada.h"
#include "billing/regras/EstoqueEntrada.h"
#include "orders/Pedidos.h"
#include "shell/cadastro/NomePorCodigo.h"
#include "shell/texto/Funcoes.h"

#include <QHash>

#include <algorithm>
#include <tuple>

namespace faturamento {

using shell::ModoTela;

NivelEntrada FNivelEntradaDoTexto(const QString &nivel)
{
    const QString n = nivel.trimmed();
    if (n == QLatin1String("3"))
        return NivelEntrada::Total;
    if (n == QLatin1String("2"))
        return NivelEntrada::SemExclusao;
    if (n == QLatin1String("1"))
        return NivelEntrada::Consulta;
    return NivelEntrada::SemAcesso;
}

DigitacaoPedido::DigitacaoPedido(db::Conexao &conexao, shell::Sessao sessao, ParametrosEntrada parametros,
                                 NivelEntrada nivel)
    : m_produtosAutoriz(std::make_unique<ProdutosAutorizados>()),
      m_produtosSemEst(std::make_unique<ProdutosAutorizados>()), m_conexao(&conexao),
      m_sessao(std::move(sessao)), m_parametros(std::move(parametros)), m_nivel(nivel)
{
    HabilitaOpcaoCab();
}

DigitacaoPedido::~DigitacaoPedido() = default;

const OperacaoNf *DigitacaoPedido::FOperacaoDaLista(const QString &codOper) const
{
    const QString c = codOper.trimmed();
    if (c.isEmpty())
        return nullptr;
    for (const OperacaoNf &op : m_parametros.operacoes)
        if (op.codigo() == c)
            return &op;
    return nullptr;
}

void DigitacaoPedido::PPosicionaOperacao(const QString &codOper)
{
    TipoOperacaoAtual.clear();
    IcmsOperacaoAtual.clear();
    PedeInssRetido = false;
    operacao.reset();
    if (const OperacaoNf *op = FOperacaoDaLista(codOper)) {
        operacao = *op;
        TipoOperacaoAtual = op->coluna("TPOPERACAO").left(1);
        IcmsOperacaoAtual = op->coluna("ICMS").left(1);
        cab.cfopCabec = op->coluna("NOP");
        cab.cfopCabec2 = op->coluna("NOP2");
        PedeInssRetido = op->sim("SOLICITAINSSRETIDO");
        // "5102/6102": two CFOPs in the field, so each item takes its own.
        CFOPItemObrigatorio = !cab.cfopCabec.mid(5, 1).trimmed().isEmpty();
        cab.cfopItem = CFOPItemObrigatorio ? QString() : cab.cfopCabec.left(4);
    }
    TipoMovDocumento = TipoOperacaoAtual == QLatin1String("A") ? QStringLiteral("06") : QStringLiteral("51");
}

BotoesCabecalho DigitacaoPedido::HabilitaOpcaoCab()
{
    opcaoCab = ModoTela::Nenhum;
    status0 = QStringLiteral("Cabeçalho");
    BotoesCabecalho b;
    switch (m_nivel) {
    case NivelEntrada::Total:
        b.inclusao = b.alteracao = b.exclusao = b.imprimir = b.consulta = b.pesquisa = b.faturar = true;
        b.pedidosVendedor = true;
        b.foco = QStringLiteral("BtInc");
        break;
    case NivelEntrada::SemExclusao:
        b.inclusao = b.alteracao = b.consulta = b.pesquisa = b.imprimir = b.faturar = b.pedidosVendedor =
            true;
        b.foco = QStringLiteral("BtInc");
        break;
    case NivelEntrada::Consulta:
        b.consulta = b.imprimir = b.pesquisa = b.pedidosVendedor = true;
        b.foco = QStringLiteral("BtCons");
        break;
    case NivelEntrada::SemAcesso:
        break;
    }
    botoes = b;
    return b;
}

BotoesCabecalho DigitacaoPedido::botoesEmOpcao() const
{
    BotoesCabecalho b;
    b.cancelar = true;
    return b;
}

bool DigitacaoPedido::pedidoFaturado() const
{
    return colunaPedido("FATURADO") == QLatin1String("S");
}

QString DigitacaoPedido::colunaPedido(const char *nome) const
{
    if (pedidoC.vazio() || !pedidoC.primeira().temColuna(QString::fromLatin1(nome)))
        return {};
    return pedidoC.primeira().texto(QString::fromLatin1(nome)).trimmed();
}

QString DigitacaoPedido::colunaCliente(const char *nome) const
{
    if (cliente.vazio() || !cliente.primeira().temColuna(QString::fromLatin1(nome)))
        return {};
    return cliente.primeira().texto(QString::fromLatin1(nome)).trimmed();
}

ResultadoOpcao DigitacaoPedido::PEscolheOpcaoCab(ModoTela opcao)
{
    if (opcao == ModoTela::Alteracao && pedidoFaturado())
        return {shell::Recusa::de(kMsgAlteracaoFaturado), AcaoOpcao::Nenhuma, {}};
    if (opcao == ModoTela::Exclusao && pedidoFaturado())
        return {shell::Recusa::de(kMsgExclusaoFaturado), AcaoOpcao::Nenhuma, {}};
    opcaoCab = opcao;
    if (opcao != ModoTela::Exclusao)
        ultimaOpcaoCab = opcao;
    if (opcao == ModoTela::Inclusao) {
        // The new row goes to an empty result: nothing of an earlier order is kept.
        OrcamentoImportado = false;
        cab.devolucaoVisivel = false;
        pedidoC = {};
        PedidoSelecionado = false;
    }
    return PExecutaOpcaoCab();
}

ResultadoOpcao DigitacaoPedido::PExecutaOpcaoCab()
{
    botoes = botoesEmOpcao();
    ModoItens = false;
    ResultadoOpcao r;
    auto soNumero = [&](bool ok) {
        PCamposLimpaCab();
        PCamposNaoEnabledCab();
        botoes.ok = ok;
        cab.pedido.habilitado = true;
        r.foco = QStringLiteral("CodPedido");
    };
    switch (opcaoCab) {
    case ModoTela::Inclusao:
        status1 = QStringLiteral("Inclusão");
        botoes.ok = true;
        botoes.importaPdv = botoes.importaOrc = botoes.importaEcf = true;
        PCamposLimpaCab();
        PCamposEnabledCab();
        cab.data.texto = m_sessao.DataMovAtual;
        r.foco = QStringLiteral("CodOper");
        break;
    case ModoTela::Alteracao:
        status1 = QStringLiteral("Alteração");
        if (PedidoSelecionado) {
            PCamposEnabledCab();
            cab.operacao.habilitado = cab.pedido.habilitado = cab.data.habilitado = false;
            cab.tipoPedidoDevol.habilitado = cab.codPedidoDevol.habilitado = false;
            botoes.ok = true;
            r.foco = QStringLiteral("PedidoCliente");
        } else {
            soNumero(true);
        }
        break;
    case ModoTela::Exclusao:
        status1 = QStringLiteral("Exclusão");
        if (PedidoSelecionado)
            r.acao = AcaoOpcao::Exclui;
        else
            soNumero(false);
        break;
    case ModoTela::Consulta:
        status1 = QStringLiteral("Consulta");
        soNumero(true);
        break;
    case ModoTela::Lista:
        status1 = QStringLiteral("Listagem");
        if (PedidoSelecionado) {
            // The lots are checked before anything is printed; a refusal prints nothing.
            if (shell::Recusa lotes = FVerificaLotesEntrada(*this, {}); lotes.recusada()) {
                r.recusa = lotes;
            } else if (TipoOperacaoAtual == QLatin1String("C") || TipoOperacaoAtual == QLatin1String("D")) {
                r.recusa = shell::Recusa::de(kMsgNotaComplemento);
                r.acao = AcaoOpcao::CancelaOpcao;
            } else {
                r.acao = AcaoOpcao::ImprimeNota;
            }
        } else {
            soNumero(true);
        }
        break;
    default:
        break;
    }
    return r;
}

void DigitacaoPedido::PCancelaCab()
{
    PedidoSelecionado = false;
    ItemSelecionado = false;
    status1.clear();
    pedidoC = {};
    PLimpaImportacoesPendentes();
    if (!ModoItens) {
        PCamposNaoEnabledCab();
        PCamposLimpaCab();
        HabilitaOpcaoCab();
        cab.devolucaoVisivel = false;
    }
}

bool DigitacaoPedido::descontosHabilitados() const
{
    if (!m_parametros.descontoCab || !operacao)
        return false;
    if (operacao->coluna("ICMSBASEREDUZIDA") != QLatin1String("N"))
        return false;
    if (TipoOperacaoAtual == QLatin1String("C") || TipoOperacaoAtual == QLatin1String("D"))
        return false;
    return opcaoCab == ModoTela::Inclusao || opcaoCab == ModoTela::Alteracao;
}

void DigitacaoPedido::PCamposEnabledCab()
{
    for (CampoNf *c :
         {&cab.operacao, &cab.pedido, &cab.data, &cab.pedidoCliente, &cab.cliente, &cab.tipoPedidoDevol,
          &cab.codPedidoDevol, &cab.prazo, &cab.vendedor, &cab.transportadora, &cab.observacao})
        c->habilitado = true;
    if (opcaoCab == ModoTela::Inclusao && m_parametros.numerarPedAuto == QLatin1String("S"))
        cab.pedido.habilitado = false;
    cab.descontoPerc.habilitado = cab.descontoVlr.habilitado = descontosHabilitados();
    cab.comissao.habilitado = m_parametros.mudarComissaoNf;
    cab.vendedor2.habilitado = m_parametros.pedeSegundoVendedor;
    cab.comissao2.habilitado = m_parametros.pedeSegundoVendedor && m_parametros.mudarComissaoNf;
    cab.tipoVenda.habilitado = m_parametros.temTiposVenda;
    cab.projeto.habilitado = m_parametros.controleProjetos;
    if (opcaoCab == ModoTela::Alteracao)
        cab.cliente.habilitado = m_parametros.permiteAlterarCliente;
}

void DigitacaoPedido::PCamposNaoEnabledCab()
{
    for (CampoNf *c : {&cab.operacao, &cab.pedido, &cab.pedidoCliente, &cab.data, &cab.cliente, &cab.prazo,
                       &cab.vendedor, &cab.comissao, &cab.vendedor2, &cab.comissao2, &cab.transportadora,
                       &cab.observacao, &cab.descontoPerc, &cab.descontoVlr, &cab.tipoPedidoDevol,
                       &cab.codPedidoDevol, &cab.tipoVenda, &cab.projeto})
        c->habilitado = false;
}

void DigitacaoPedido::PCamposLimpaCab()
{
    for (CampoNf *c : {&cab.operacao, &cab.pedido, &cab.pedidoCliente, &cab.data, &cab.cliente, &cab.prazo,
                       &cab.vendedor, &cab.comissao, &cab.vendedor2, &cab.comissao2, &cab.transportadora,
                       &cab.observacao, &cab.descontoPerc, &cab.descontoVlr, &cab.tipoPedidoDevol,
                       &cab.codPedidoDevol, &cab.tipoVenda, &cab.projeto})
        c->texto.clear();
    cab.nomeCliente.clear();
    cab.cfopCabec.clear();
    cab.cfopCabec2.clear();
    cab.cfopItem.clear();
    cab.dicaProjeto.clear();
    cab.valorTotal = Decimal();
    ObsPedido1.clear();
    ObsPedido2.clear();
    ObsPedido3.clear();
    PLimpaPrazoAoFinal();
    cab.rotuloPrazo = QStringLiteral("Prazo");
    cab.faturado.reset();
}

void DigitacaoPedido::PLimpaPrazoAoFinal()
{
    plano = PlanoParcelas{};
}

MudancaOpcao DigitacaoPedido::FMudaDeOpcao(bool gradeCabecalhoVisivel)
{
    MudancaOpcao r;
    const bool complemento =
        TipoOperacaoAtual == QLatin1String("C") || TipoOperacaoAtual == QLatin1String("D");
    const bool ajuste = TipoOperacaoAtual == QLatin1String("A") && operacao &&
                        operacao->coluna("NFEAJUSTE") == QLatin1String("3");
    if (complemento || ajuste) {
        ModoItens = false;
        return r;
    }
    if (m_nivel == NivelEntrada::Consulta && !ModoItens) {
        ModoItens = true;
        status0 = QStringLiteral("Itens");
        r.acao = AcaoMudanca::ItensSomenteLeitura;
        return r;
    }
    if (ModoItens) {
        ModoItens = false;
        HabilitaOpcaoCab();
        status0 = QStringLiteral("Cabeçalho");
        status1 = QStringLiteral("Consulta");
        opcaoItem = ModoTela::Nenhum;
        opcaoCab = ModoTela::Consulta;
        if (gradeCabecalhoVisivel) {
            r.acao = AcaoMudanca::FocaGradeCabecalho;
            return r;
        }
        r.mudou = true;
        return r;
    }
    db::Resultado achado;
    if (!cab.pedido.vazio())
        achado = pedidos::FLe(conexao(), pedidos::Tabela::Cabecalho,
                              {m_sessao.CodEmpresaAtual, kTipoPedidoNF, cab.pedido.texto.trimmed()},
                              {{QStringLiteral("CODCLIENTE"), cab.cliente.texto.trimmed()}});
    if (!achado.vazio() && !cab.cliente.vazio()) {
        ModoItens = true;
        status0 = QStringLiteral("Itens");
        pedidoC = achado;
        PMostraDadosCab();
        PCamposNaoEnabledCab();
        botoes = BotoesCabecalho{};
        // "&Faturar" and "Ped.p/ &Vend." keep what the level gives them.
        botoes.faturar = m_nivel == NivelEntrada::Total || m_nivel == NivelEntrada::SemExclusao;
        botoes.pedidosVendedor = m_nivel != NivelEntrada::SemAcesso;
        opcaoCab = ModoTela::Consulta;
        const db::Resultado itens =
            FMontaSqlPedidoI(m_sessao.CodEmpresaAtual, kTipoPedidoNF, cab.pedido.texto, cab.cliente.texto)
                .roda(conexao());
        r.acao = itens.vazio() ? AcaoMudanca::IncluiItem : AcaoMudanca::MostraPrimeiroItem;
        r.mudou = true;
        return r;
    }
    if (cab.pedido.vazio())
        r.recusa = shell::Recusa::de(kMsgNenhumPedido);
    else if (achado.vazio())
        r.recusa = shell::Recusa::de(kMsgSemCabecalho);
    else if (opcaoCab == ModoTela::Inclusao)
        // A header without its client was never saved: the items stay out of reach.
        r.recusa = shell::Recusa::de(kMsgPedidoNaoIncluido);
    return r;
}

std::vector<LinhaItemNf> DigitacaoPedido::FItensDoPedido() const
{
    std::vector<LinhaItemNf> linhas;
    if (cab.pedido.vazio())
        return linhas;
    ConsultaMontada q =
        FMontaSqlPedidoI(m_sessao.CodEmpresaAtual, kTipoPedidoNF, cab.pedido.texto, cab.cliente.texto);
    q.linhas << QStringLiteral("ORDER BY CODPROD, CODGRADE");
    const db::Resultado itens = q.roda(conexao());
    // A free description of the order's items first (PRDNCAD), else the product's own.
    QHash<QString, QString> livres;
    for (const db::Linha &l :
         pedidos::FLe(conexao(), pedidos::Tabela::NaoCadastrados,
                      {m_sessao.CodEmpresaAtual, kTipoPedidoNF, cab.pedido.texto.trimmed()})) {
        const QString d = l.temColuna(u"DESCLIVRE") ? l.texto(u"DESCLIVRE").trimmed() : QString();
        livres.insert(l.texto(u"CODPROD").trimmed(), d.isEmpty() ? l.texto(u"LINHA1").trimmed() : d);
    }
    QHash<QString, QString> nomes;
    for (const db::Linha &l : itens) {
        LinhaItemNf x;
        x.codProd = l.texto(u"CODPROD").trimmed();
        x.codGrade = l.texto(u"CODGRADE").trimmed();
        x.unidade = l.texto(u"UNIDADESAIDA").trimmed();
        x.cfop = l.temColuna(u"CFOP") ? l.texto(u"CFOP").trimmed() : QString();
        x.quantidade = l.decimal(u"QUANTIDADE");
        x.precoUnit = l.decimal(u"PRECOUNIT");
        x.descontoVlr = l.decimal(u"DESCONTOVLR");
        x.total = shell::FArredonda(2, x.quantidade * (x.precoUnit - x.descontoVlr));
        if (const auto livre = livres.constFind(x.codProd); livre != livres.constEnd() && !livre->isEmpty())
            x.descricao = *livre;
        else {
            auto n = nomes.constFind(x.codProd);
            if (n == nomes.constEnd())
                n = nomes.insert(
                    x.codProd,
                    shell::nomePorCodigo(conexao(), shell::pesquisaProdutos(), x.codProd).trimmed());
            x.descricao = *n;
        }
        linhas.push_back(std::move(x));
    }
    return linhas;
}

estoque::PedidoEntrada DigitacaoPedido::PedidoC() const
{
    if (!pedidoC.vazio())
        return {colunaPedido("CODEMPRESA"), colunaPedido("TIPOPEDIDO"), colunaPedido("CODPEDIDO")};
    return {m_sessao.CodEmpresaAtual, kTipoPedidoNF, cab.pedido.texto.trimmed()};
}

void DigitacaoPedido::defineMvLotesTmp(std::vector<estoque::LinhaLoteTmp> linhas)
{
    std::stable_sort(linhas.begin(), linhas.end(),
                     [](const estoque::LinhaLoteTmp &a, const estoque::LinhaLoteTmp &b) {
                         return std::tie(a.dtValidade, a.codLote, a.doctoOrig) <
                                std::tie(b.dtValidade, b.codLote, b.doctoOrig);
                     });
    m_lotes = std::move(linhas);
}

void DigitacaoPedido::defineImportacaoPDV(const QString &codEmpresa, const QString &codPedido,
                                          const QString &tipoPedido)
{
    m_codEmpresaImpPDV = codEmpresa;
    m_codPedidoImpPDV = codPedido;
    m_tipoPedidoImpPDV = tipoPedido;
}

void DigitacaoPedido::PLimpaImportacoesPendentes()
{
    m_codEmpresaImpPDV.clear();
    m_codPedidoImpPDV.clear();
    m_tipoPedidoImpPDV.clear();
    m_cupomImpECF.clear();
}

} // namespace faturamento

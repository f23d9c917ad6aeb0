#include "pdv/OrcamentoPdv.h"

#include "clients/AcessoCliente.h"
#include "pdv/CabecalhoPedido.h"
#include "products/Produto.h"
#include "shell/cadastro/NomePorCodigo.h"
#include "shell/db/Transacoes.h"
#include "shell/nucleo/ErroNegocio.h"
#include "shell/texto/Funcoes.h"

#include <algorithm>

namespace pdv {

namespace {

const QString kTituloImportacao = QStringLiteral("Importação de Orçamento");

shell::Recusa recusa(const QString &texto, shell::TipoMensagem tipo = shell::TipoMensagem::Aviso)
{
    return shell::Recusa::de(texto, {}, tipo);
}

QString texto(const db::Linha &l, QStringView coluna)
{
    return l.temColuna(coluna) ? l.texto(coluna).trimmed() : QString();
}

Decimal decimal(const db::Linha &l, QStringView coluna)
{
    return l.temColuna(coluna) ? l.decimal(coluna) : Decimal();
}

QDate data(const db::Linha &l, QStringView coluna)
{
    return l.temColuna(coluna) ? l.data(coluna) : QDate();
}

CabecalhoOrcamentoPdv cabecalhoDaLinha(const db::Linha &o)
{
    CabecalhoOrcamentoPdv c;
    c.codEmpresa = texto(o, u"CODEMPRESA");
    c.codOrc = texto(o, u"CODORC");
    c.codCliente = texto(o, u"CODCLIENTE");
    c.codVendedor = texto(o, u"CODVENDEDOR");
    c.codVendedor2 = texto(o, u"CODVENDEDOR2");
    c.codPrazo = texto(o, u"CODPRAZO");
    c.codTVenda = texto(o, u"CODTVENDA");
    c.codTranspt = texto(o, u"CODTRANSPT");
    c.codForma = texto(o, u"CODFORMA");
    c.codLocal = texto(o, u"CODLOCAL01");
    c.frete = decimal(o, u"FRETE");
    c.qtdFrete = decimal(o, u"QTDFRETE01");
    c.descontoPerc = decimal(o, u"DESCONTOPERC");
    c.descontoValor = decimal(o, u"DESCONTOVALOR");
    c.descPromocao = decimal(o, u"DESCPROMOCAO");
    c.descontoDevol = decimal(o, u"DESCONTODEVOL");
    c.taxaServico = decimal(o, u"TAXASERVICO");
    c.totalOrcamento = decimal(o, u"TOTALORCAMENTO");
    c.dataOrcamento = data(o, u"DATAORCAMENTO");
    c.dataEntrega = data(o, u"DTENTREGA");
    c.orcVendaTroca = texto(o, u"ORCVENDATROCA");
    c.geraReserva = texto(o, u"GERARESERVA").toUpper() == u"S";
    QString obs = o.temColuna(u"OBSERVACAO") ? o.texto(u"OBSERVACAO") : QString();
    obs.replace(QStringLiteral("\r\n"), QStringLiteral("\n")).replace(u'\r', u'\n');
    c.observacoes = obs.split(u'\n');
    c.observacoes.resize(3);
    for (int i = 0; i < 6; ++i) {
        const QString n = QStringLiteral("%1").arg(i + 1, 2, 10, QLatin1Char('0'));
        c.vencParc[std::size_t(i)] = data(o, QString(QStringLiteral("VENCPARC") + n));
        c.vlrParc[std::size_t(i)] = decimal(o, QString(QStringLiteral("VLRPARC") + n));
    }
    return c;
}

// The client's sale type, read through the clients' face.
QString tipoVendaCliente(db::Conexao &c, const QString &codCliente)
{
    const db::Resultado r = clientes::registroCliente(c, codCliente);
    return r.vazio() ? QString() : texto(r.primeira(), u"CODTVENDA");
}

int usarPrecoTipoVenda(db::Conexao &c, const QString &codTVenda)
{
    if (codTVenda.trimmed().isEmpty())
        return 0;
    const db::Resultado r = rodaSql(c, QStringLiteral("SELECT USARPRECO FROM TIPOVENDA WHERE CODTVENDA = :T"),
                                    {{QStringLiteral("T"), shell::FZeroEsquerda(codTVenda.trimmed(), 4)}});
    return r.vazio() ? 0 : int(r.primeira().inteiro(u"USARPRECO"));
}

// PCarregaKitOrcamento: each component per kit unit.
KitPedido kitDoItem(db::Conexao &c, const QString &codEmpresa, const QString &codOrc, const QString &codKit,
                    const Decimal &quantidadeItem)
{
    KitPedido kit;
    kit.codKit = codKit;
    const db::Resultado r = rodaSql(
        c,
        QStringLiteral("SELECT * FROM ORCITENSKIT WHERE CODEMPRESA = :E AND CODORC = :O AND CODKIT = :K "
                       "ORDER BY CODPROD"),
        {{QStringLiteral("E"), codEmpresa}, {QStringLiteral("O"), codOrc}, {QStringLiteral("K"), codKit}});
    for (const db::Linha &l : r) {
        ComponenteKitPedido k;
        k.codProd = texto(l, u"CODPROD");
        k.quantidade =
            quantidadeItem.zero() ? decimal(l, u"QUANTIDADE") : decimal(l, u"QUANTIDADE") / quantidadeItem;
        k.precoUnit = decimal(l, u"PRECOUNIT");
        kit.componentes.push_back(k);
    }
    return kit;
}

} // namespace

SqlMontada FMontaSqlOrcCabe(const QString &codEmpresa, const QString &codOrc)
{
    SqlMontada s;
    s.linhas << QStringLiteral("Select * From OrcCabe");
    if (!codEmpresa.trimmed().isEmpty()) {
        s.linhas << QStringLiteral("Where CodEmpresa = :PCodEmpresa");
        s.parametros.push_back({QStringLiteral("PCodEmpresa"), codEmpresa.trimmed()});
    }
    if (!codOrc.trimmed().isEmpty()) {
        s.linhas << QStringLiteral("And (CodOrc = :PCodOrc)");
        s.parametros.push_back({QStringLiteral("PCodOrc"), codOrc.trimmed()});
    }
    return s;
}

SqlMontada FMontaSqlOrcItem(const QString &codEmpresa, const QString &codOrc, const QString &codProd)
{
    SqlMontada s;
    s.linhas << QStringLiteral("SELECT * FROM ORCITEM");
    if (!codEmpresa.trimmed().isEmpty()) {
        s.linhas << QStringLiteral("WHERE CODEMPRESA = :PCODEMPRESA");
        s.parametros.push_back({QStringLiteral("PCODEMPRESA"), codEmpresa.trimmed()});
    }
    if (!codOrc.trimmed().isEmpty()) {
        s.linhas << QStringLiteral("AND (CODORC = :PCODORC)");
        s.parametros.push_back({QStringLiteral("PCODORC"), codOrc.trimmed()});
    }
    if (!codProd.trimmed().isEmpty()) {
        s.linhas << QStringLiteral("AND (CODPROD = :PCODPROD)");
        s.parametros.push_back({QStringLiteral("PCODPROD"), codProd.trimmed()});
    }
    return s;
}

db::Resultado FAbreSql(db::Conexao &conexao, const SqlMontada &sql)
{
    return rodaSql(conexao, sql.texto(), sql.parametros);
}

shell::Recusa FRecusaBotaoOrcamento(const EntradaBotaoOrcamento &e)
{
    if (!e.numPdvIgualOrc && !e.numerarPdvAuto && !e.numeroPedidoValido)
        return shell::Recusa::de(
            QStringLiteral("Seu parâmetro não está para numerar o PDV automático,\rnem para "
                           "ter o número igual o do Orçamento.\rAntes de importar informe o "
                           "Número do pedido."),
            QStringLiteral("CodPedido"));
    if (!e.numPdvIgualOrc && e.dataPedidoVazia)
        return shell::Recusa::de(QStringLiteral("Antes de importar o orçamento informe a data do pedido."),
                                 QStringLiteral("DataPedido"));
    return {};
}

CargaOrcamento FCarregaOrcamento(db::Conexao &conexao, const shell::Sessao &sessao,
                                 const estoque::TOrcamentoImportado &escolhido, const TelaOrcamento &tela)
{
    CargaOrcamento carga;
    auto para = [&](const QString &t) {
        static_cast<shell::Recusa &>(carga) = recusa(t).comTitulo(kTituloImportacao);
        return carga;
    };
    const QString filial = shell::FZeroEsquerda(sessao.CodEmpresaAtual.trimmed(), 2);
    const db::Resultado cab = FAbreSql(conexao, FMontaSqlOrcCabe(escolhido.CodEmpresa, escolhido.CodOrc));
    if (cab.vazio())
        return para(QStringLiteral("Orçamento não localizado!"));
    CabecalhoOrcamentoPdv &c = carga.cabecalho;
    c = cabecalhoDaLinha(cab.primeira());

    // Step 3.
    if (c.codCliente.isEmpty() || !clientes::leCliente(conexao, c.codCliente))
        return para(
            QStringLiteral("O orçamento que você deseja importar não é de um cliente cadastrado!\rVocê terá "
                           "que colocar uma código de cliente no orçamento\rantes de fazer a importação."));
    // Steps 4 to 7.
    const std::optional<VendedorPdv> vendedor = FVendedorAtivo(conexao, filial, c.codVendedor);
    if (!c.codVendedor.isEmpty() && !vendedor)
        return para(QStringLiteral(
            "O vendedor do orçamento importado está ligado a uma empresa diferente da\rempresa "
            "que está importando. Esta operação não é permitida."));
    if (vendedor)
        c.comissao = vendedor->comissao;
    if (tela.tipoVendaVisivel && shell::FParametroSim(conexao, "PARATLM", "VALIDACABEC") &&
        c.codTVenda.isEmpty())
        return para(QStringLiteral(
            "O PDV está configurado para \"Validar campos cabeçalho\" e o tipo de venda do orçamento está em "
            "branco. Não será possível importar o orçamento.\r\r* DICA: O parâmetro \"Validar campos "
            "cabeçalho\" deve ser desmarcado\rou o tipo de venda do orçamento deve ser informado, para que "
            "este "
            "orçamento seja importado."));
    if (c.geraReserva && c.codEmpresa != filial)
        return para(
            QStringLiteral("Este orçamento gerou reserva e origina-se de outra filial, não será possível "
                           "importar este orçamento.\rO PDV só importará um orçamento que gerou reserva na "
                           "mesma filial em que o orçamento foi criado."));
    c.nomeCliente = shell::nomePorCodigo(conexao, shell::pesquisaClientes(), c.codCliente);
    if (tela.tipoVendaVisivel && shell::FParametroSim(conexao, "PARAFAT", "INFTVENDA") &&
        shell::FParametroSim(conexao, "PARAPDV", "BLOQTPVENDACLIENTE")) {
        const QString tvCliente = tipoVendaCliente(conexao, c.codCliente);
        if (tvCliente != c.codTVenda)
            return para(
                QStringLiteral("O PDV está configurado para \"Bloquear tipo de venda importado do "
                               "cliente\"\re o tipo de venda do cliente está diferente do tipo de venda do "
                               "orçamento.\rNão será possível importar o orçamento."));
    }
    // Step 8: warnings only.
    if (!tela.codVendedor.trimmed().isEmpty() && !c.codVendedor.isEmpty() &&
        shell::FZeroEsquerda(tela.codVendedor.trimmed(), 4) != c.codVendedor)
        carga.avisa(QStringLiteral("O vendedor do orçamento é diferente do vendedor que você já informou.\rO "
                                   "sistema irá considerá o vendedor do orçamento."));
    if (!tela.codPrazo.trimmed().isEmpty() && !c.codPrazo.isEmpty() &&
        shell::FZeroEsquerda(tela.codPrazo.trimmed(), 3) != c.codPrazo)
        carga.avisa(
            QStringLiteral("O prazo do orçamento é diferente do prazo que você já informou!\rO sistema irá "
                           "considerá o prazo do orçamento."));
    // Step 9.
    if (shell::FParametroSim(conexao, "PARAFAT", "NUMPDVIGUALORC"))
        carga.numeroPedido = shell::FZeroEsquerda(c.codOrc, 10);
    if (!c.dataEntrega.isValid())
        c.dataEntrega = tela.dataTrabalho;
    // Step 11: a sale type of average price.
    if (usarPrecoTipoVenda(conexao, c.codTVenda) == 7) {
        carga.cancelaPdv = true;
        return para(
            QStringLiteral("Este tipo de venda está configurado para utilizar preço médio e o PDV não "
                           "trata.\rNão será permitido importar o orçamento."));
    }
    // Step 13: the items chosen, or none when the seller keys them.
    carga.gridManual = shell::FParametroSim(conexao, "PARAFAT", "GRIDMANUALIMPORC");
    if (!carga.gridManual) {
        // The quote's own items, in its order; the picker's list, when it gives one, says which and how many.
        SqlMontada sql = FMontaSqlOrcItem(c.codEmpresa, c.codOrc);
        sql.linhas << QStringLiteral("ORDER BY ORDEM");
        for (const db::Linha &l : FAbreSql(conexao, sql)) {
            LinhaOrcItem linha{c.codEmpresa,
                               texto(l, u"CODPROD"),
                               texto(l, u"CODGRADE"),
                               texto(l, u"TIPOPRECO"),
                               decimal(l, u"QUANTIDADE"),
                               decimal(l, u"PRECOUNIT"),
                               decimal(l, u"DESCONTOVLR")};
            if (linha.codGrade.isEmpty())
                linha.codGrade = QStringLiteral("0000");
            if (!escolhido.Itens.empty()) {
                const auto e = std::find_if(
                    escolhido.Itens.begin(), escolhido.Itens.end(), [&](const estoque::ItemOrcImportado &i) {
                        return i.codProd == linha.codProd &&
                               (i.codGrade.isEmpty() ? QStringLiteral("0000") : i.codGrade) == linha.codGrade;
                    });
                if (e == escolhido.Itens.end())
                    continue;
                linha.quantidade = e->quantidade;
            }
            if (!produtos::FLeProduto(conexao, linha.codProd) && !FCodigoGenerico(linha.codProd)) {
                carga.semCadastro << linha.codProd;
                continue;
            }
            ItemOrcamentoPdv item;
            item.linha = linha;
            item.kit = kitDoItem(conexao, c.codEmpresa, c.codOrc, linha.codProd, linha.quantidade);
            carga.itens.push_back(std::move(item));
        }
    }
    // Step 15.
    if (!c.orcVendaTroca.isEmpty())
        carga.troca = FTrocaDoOrcamento(conexao, c.codEmpresa, c.orcVendaTroca);
    return carga;
}

CabecalhoOrcamentoPdv FCabecalhoOrcamento(const db::Linha &linha)
{
    return cabecalhoDaLinha(linha);
}

TrocaPedido FTrocaDoOrcamento(db::Conexao &conexao, const QString &codEmpresa, const QString &codOrcTroca)
{
    TrocaPedido t;
    const db::Resultado cab = FAbreSql(conexao, FMontaSqlOrcCabe(codEmpresa, codOrcTroca));
    if (cab.vazio())
        return t;
    SqlMontada sql = FMontaSqlOrcItem(codEmpresa, codOrcTroca);
    sql.linhas << QStringLiteral("ORDER BY ORDEM");
    const db::Resultado itens = FAbreSql(conexao, sql);
    if (itens.vazio())
        return t;
    Decimal total;
    for (const db::Linha &l : itens) {
        ItemTroca i;
        i.codProd = texto(l, u"CODPROD");
        i.codGrade = QStringLiteral("0000");
        i.quantidade = decimal(l, u"QUANTIDADE");
        i.precoUnit = decimal(l, u"PRECOUNIT") - decimal(l, u"DESCONTOVLR");
        total = total + i.precoUnit * i.quantidade;
        t.itens.push_back(i);
    }
    const Decimal perc = decimal(cab.primeira(), u"DESCONTOPERC");
    const Decimal valor = decimal(cab.primeira(), u"DESCONTOVALOR");
    if (!perc.zero() || !valor.zero()) {
        const Decimal taxa = !total.zero() && !valor.zero() ? (perc * total / Decimal(100) + valor) / total
                                                            : perc / Decimal(100);
        total = Decimal();
        for (ItemTroca &i : t.itens) {
            i.precoUnit = i.precoUnit * (Decimal(1) - taxa);
            total = total + i.precoUnit * i.quantidade;
        }
    }
    t.totalPedido = total;
    t.codVendedor = texto(cab.primeira(), u"CODVENDEDOR");
    t.carregada = true;
    return t;
}

Decimal FDescPercTipoVenda(db::Conexao &conexao, const QString &codTVenda)
{
    if (codTVenda.trimmed().isEmpty())
        return {};
    const db::Resultado r =
        rodaSql(conexao, QStringLiteral("SELECT DESCPERC FROM TIPOVENDA WHERE CODTVENDA = :T"),
                {{QStringLiteral("T"), shell::FZeroEsquerda(codTVenda.trimmed(), 4)}});
    return r.vazio() ? Decimal() : r.primeira().decimal(u"DESCPERC");
}

DescontoOrcamento FDescontoOrcamento(const CabecalhoOrcamentoPdv &cab, const Decimal &totalItens,
                                     const Decimal &descontoTipoVenda)
{
    DescontoOrcamento d;
    if (!(totalItens > Decimal()))
        return d;
    d.promocao = cab.descPromocao;
    d.valor = cab.descontoValor;
    d.percentual = cab.descontoPerc - descontoTipoVenda;
    if (cab.descPromocao > Decimal()) {
        d.valor =
            d.valor + (totalItens - cab.descPromocao) * (descontoTipoVenda + d.percentual) / Decimal(100);
        // The percentage now stands in the value: the order's total takes it once.
        d.percentual = Decimal();
    }
    return d;
}

QString FMensagemFormaPagamentoOrc(const QStringList &codigos)
{
    if (codigos.isEmpty())
        return {};
    QString lista;
    for (const QString &c : codigos)
        lista += QStringLiteral(" - ") + c;
    return QStringLiteral(
               "O PDV está configurado para importar forma pagamento do orçamento.\rHá produto(s) que "
               "não possuem estoque suficiente ou não estão de acordo com as validações do PDV.\rPara "
               "importar verifique no orçamento o(s) produto(s):\r") +
           lista;
}

QString FMensagemEstoqueOrc(const QStringList &codigos)
{
    if (codigos.isEmpty())
        return {};
    QString lista;
    for (const QString &c : codigos)
        lista += QStringLiteral(" - ") + c;
    return QStringLiteral("O PDV está configurado para não importar orçamentos se não houver estoque.\rOs "
                          "seguintes produtos não possuem estoque suficiente:\r") +
           lista + QStringLiteral("\r") + QStringLiteral("Este orçamento não poderá ser importado.  ") +
           QStringLiteral("\r") + QStringLiteral("* Dica: Verifique o estoque de cada produto do orçamento.");
}

shell::Recusa FValidaOrcManual(const std::vector<LinhaOrcItem> &orcamento,
                               const std::vector<ItemPedido> &itens)
{
    const QString mascara = QStringLiteral("##,###,##0.00");
    for (const LinhaOrcItem &o : orcamento) {
        const auto n = std::count_if(itens.begin(), itens.end(),
                                     [&](const ItemPedido &i) { return i.codProd.trimmed() == o.codProd; });
        if (n == 0)
            return recusa(QStringLiteral("O produto ") + o.codProd +
                          QStringLiteral(" não se encontra neste PDV."));
        if (n > 1)
            return recusa(QStringLiteral("O produto ") + o.codProd +
                          QStringLiteral(" não pode ser informado mais de uma vez."));
        const ItemPedido &i = *std::find_if(itens.begin(), itens.end(), [&](const ItemPedido &x) {
            return x.codProd.trimmed() == o.codProd;
        });
        if (i.quantidade != o.quantidade)
            return recusa(QStringLiteral("A quantidade digitada para o produto ") + o.codProd +
                              QStringLiteral(" no PDV, e a informada no orçamento são diferentes."),
                          shell::TipoMensagem::Informacao);
        if (shell::FFormataNumero(mascara, i.precoUnit) != shell::FFormataNumero(mascara, o.precoUnit))
            return recusa(QStringLiteral("O preço digitado para o produto ") + o.codProd +
                              QStringLiteral(" no PDV, e o informado no orçamento são diferentes."),
                          shell::TipoMensagem::Informacao);
    }
    for (const ItemPedido &i : itens) {
        if (i.codProd.trimmed().isEmpty())
            continue;
        if (std::none_of(orcamento.begin(), orcamento.end(),
                         [&](const LinhaOrcItem &o) { return o.codProd == i.codProd.trimmed(); }))
            return recusa(QStringLiteral("O produto ") + i.codProd.trimmed() +
                              QStringLiteral(" não se encontra no orçamento que esta sendo importado."),
                          shell::TipoMensagem::Informacao);
    }
    return {};
}

std::vector<LinhaOrcItem> FItensOrcamento(db::Conexao &conexao, const QString &codEmpresa,
                                          const QString &codOrc)
{
    std::vector<LinhaOrcItem> itens;
    if (codOrc.trimmed().isEmpty())
        return itens;
    SqlMontada sql = FMontaSqlOrcItem(codEmpresa, codOrc);
    sql.linhas << QStringLiteral("ORDER BY ORDEM");
    for (const db::Linha &l : FAbreSql(conexao, sql))
        itens.push_back({texto(l, u"CODEMPRESA"), texto(l, u"CODPROD"), texto(l, u"CODGRADE"),
                         texto(l, u"TIPOPRECO"), decimal(l, u"QUANTIDADE"), decimal(l, u"PRECOUNIT"),
                         decimal(l, u"DESCONTOVLR")});
    return itens;
}

bool FGradeSoLeituraOrcamento(bool pedidoDeOrcamento, bool validaItensOrcamento)
{
    return pedidoDeOrcamento && validaItensOrcamento;
}

void PTomaOrcamento(const db::EscopoTransacao &escopo, const QString &filial, const QString &codEmpresaOrc,
                    const QString &codOrc, const QString &codPedido)
{
    if (codOrc.trimmed().isEmpty())
        return;
    db::Conexao &c = escopo.conexao();
    const QString empresa = codEmpresaOrc.trimmed().isEmpty() ? filial : codEmpresaOrc.trimmed();
    const ParametrosSql chave{{QStringLiteral("E"), empresa}, {QStringLiteral("O"), codOrc.trimmed()}};
    // Locks the row; a station saving the same quote waits here for this one's end.
    rodaSql(
        c, QStringLiteral("UPDATE ORCCABE SET CODIGOFEED = CODIGOFEED WHERE CODEMPRESA = :E AND CODORC = :O"),
        chave);
    ParametrosSql prm = chave;
    prm.push_back({QStringLiteral("F"), filial});
    prm.push_back({QStringLiteral("P"), codPedido.trimmed()});
    // Another counter order, or with PARANF.PERMITEORCNFPDV not "S" any other order, holds the quote.
    const bool soPdv = shell::FParametroSim(c, "PARANF", "PERMITEORCNFPDV");
    const db::Resultado outros = rodaSql(
        c,
        QStringLiteral("SELECT TIPOPEDIDO FROM PEDIDOC WHERE CODEMPRESAORC = :E AND CODORC = :O AND NOT "
                       "(CODEMPRESA = :F AND TIPOPEDIDO = '55' AND CODPEDIDO = :P)"),
        prm);
    for (const db::Linha &l : outros)
        if (!soPdv || l.texto(u"TIPOPEDIDO").trimmed() == kTipoPedidoPdv)
            throw shell::ErroNegocio(kMsgOrcamentoJaImportado);
}

} // namespace pdv

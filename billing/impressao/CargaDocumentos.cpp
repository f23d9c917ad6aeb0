#include "billing/impressao/CargaDocumentos.h"

#include "billing/digitacao/KitsEntrada.h"
#include "billing/faturamento/SeriesNota.h"
#include "billing/impressao/CargaImpressaoNota.h"
#include "billing/impressao/LeituraDocumentos.h"
#include "orders/Pedidos.h"
#include "shell/nucleo/ErroNegocio.h"

namespace faturamento {

namespace {

QString data(const db::Linha &l, const char16_t *c)
{
    return l.temColuna(c) ? l.data(c).toString(QStringLiteral("dd/MM/yyyy")) : QString();
}

// Whether the layout prints the kits' components under their items.
bool imprimeComponentesKit(const std::vector<cadastros::LinhaLayout> &layout)
{
    for (const cadastros::LinhaLayout &l : layout)
        if (FMarcada(l.dadoProduto) && l.nome.trimmed().toUpper() == QLatin1String("COMPONENTES KIT"))
            return true;
    return false;
}

} // namespace

int FCopiasTabulacaoPedido(db::Conexao &conexao)
{
    const db::Resultado r =
        conexao.consultar(QStringLiteral("SELECT TAMANHO FROM TABULAPD WHERE NOME = 'Numero de Copias'"));
    return r.vazio() ? 1 : int(r.primeira().inteiro(u"TAMANHO"));
}

DadosImpressaoPedido FCarregaImpressaoPedido(db::Conexao &conexao, const PedidoParaListar &pedido)
{
    DadosImpressaoPedido d;
    d.layout = FLeLayout(conexao, QStringLiteral("TABULAPD"));
    const ParametrosLeitura p{{QStringLiteral("PCODEMPRESA"), pedido.codEmpresa},
                              {QStringLiteral("PCODPEDIDO"), pedido.codPedido},
                              {QStringLiteral("PNUMDOCORIG"), QStringLiteral("51") + pedido.codPedido}};
    const pedidos::ChavePedido chave{pedido.codEmpresa, QStringLiteral("51"), pedido.codPedido};
    const std::vector<db::Linha> cab =
        FLinhasLeitura(pedidos::FLe(conexao, pedidos::Tabela::Cabecalho, chave));
    if (cab.empty())
        throw shell::ErroNegocio(QStringLiteral("Pedido %1 não encontrado.").arg(pedido.codPedido));
    d.pedidoc = cab.front();
    d.dataMovimento = pedido.dataMovimento;
    d.descontoVlr = pedido.descontoVlr.value_or(FNumeroColuna(d.pedidoc, u"DESCONTOVLR"));
    d.descontoPerc = pedido.descontoPerc.value_or(FNumeroColuna(d.pedidoc, u"DESCONTOPERC"));
    d.descRec = pedido.descRec;
    d.copias = pedido.copias;

    auto &t = d.tabelas;
    t[QStringLiteral("CLIENTE")] = FClienteDoPedido(conexao, p);
    t[QStringLiteral("CDOPERC")] = FOperacaoDoPedido(conexao, p);
    t[QStringLiteral("CONDPAG")] =
        FLinhasLeitura(conexao,
                       QStringLiteral("SELECT C.* FROM CONDPAG C") + kJuncaoDoPedido +
                           QStringLiteral(" WHERE C.CODPRAZO = P.CODPRAZO"),
                       p);
    t[QStringLiteral("CIDADES")] = FLinhasLeitura(
        conexao,
        QStringLiteral("SELECT D.* FROM CIDADES D WHERE D.CODCIDADE IN (SELECT C.CODCIDADE FROM CLIENTE C") +
            kJuncaoDoPedido + QStringLiteral(" WHERE C.CODCLIENTE = P.CODCLIENTE)"),
        p);
    t[QStringLiteral("PARAFAT")] = FLinhasLeitura(conexao, QStringLiteral("SELECT * FROM PARAFAT"), {});
    if (!t[QStringLiteral("PARAFAT")].empty()) {
        const db::Linha &pf = t[QStringLiteral("PARAFAT")].front();
        d.descFinancNF = FTextoColuna(pf, u"DESCFINANCNF").trimmed() == QLatin1String("S");
        d.decimaisPrecos = int(FNumeroColuna(pf, u"DECIMAISPRECOSPRODUTO").parteInteira());
    }
    d.cheques = FLinhasLeitura(
        conexao,
        QStringLiteral("SELECT * FROM PRETERC WHERE CODEMPRESA = :PCODEMPRESA AND NUMDOCORIG = :PNUMDOCORIG"),
        p);
    t[QStringLiteral("PRETERC")] = d.cheques;
    for (const db::Linha &l :
         FLinhasLeitura(conexao,
                        QStringLiteral("SELECT CODDOCTO, DT_VENCIMENTO, VALORDOCTO, VALORDESC FROM DOCUREC "
                                       "WHERE CODEMPRESA = :PCODEMPRESA AND NUMDOCORIG = :PNUMDOCORIG ORDER "
                                       "BY DT_VENCIMENTO"),
                        p))
        d.titulos.push_back({l.texto(u"CODDOCTO").trimmed(), l.data(u"DT_VENCIMENTO"),
                             l.decimal(u"VALORDOCTO"), l.decimal(u"VALORDESC")});

    std::map<QString, db::Linha> produtos;
    for (const db::Linha &pr :
         FLinhasLeitura(conexao,
                        QStringLiteral("SELECT R.* FROM PRODUTO R WHERE R.CODPROD IN (SELECT I.CODPROD "
                                       "FROM PEDIDOI I WHERE I.CODEMPRESA = :PCODEMPRESA AND "
                                       "I.TIPOPEDIDO = '51' AND I.CODPEDIDO = :PCODPEDIDO)"),
                        p))
        produtos.emplace(pr.texto(u"CODPROD").trimmed(), pr);
    std::map<QString, std::pair<DescricaoPrdNCad, QString>> descricoes;
    for (const db::Linha &l : pedidos::FLe(conexao, pedidos::Tabela::NaoCadastrados, chave)) {
        DescricaoPrdNCad x{l.texto(u"LINHA1"), l.texto(u"LINHA2"), l.texto(u"LINHA3"), std::nullopt};
        if (!l.nulo(u"DESCLIVRE") && !l.texto(u"DESCLIVRE").trimmed().isEmpty())
            x.descLivre = l.texto(u"DESCLIVRE");
        descricoes[l.texto(u"CODPROD").trimmed()] = {x, l.texto(u"REFERENCIANOVA")};
    }
    const QString tp = t[QStringLiteral("CDOPERC")].empty()
                           ? QString()
                           : FTextoColuna(t[QStringLiteral("CDOPERC")].front(), u"TPOPERACAO").trimmed();
    const bool kits = imprimeComponentesKit(d.layout);
    const cadastros::LinhaLayout *series = FLinhaLayout(d.layout, QStringLiteral("Número de Séries"));
    ContextoSeries contexto{
        pedido.codEmpresa,
        pedido.codPedido,
        tp,
        false,
        series && FMarcada(series->selecionadoImpresso),
        !t[QStringLiteral("PARAFAT")].empty() &&
            FTextoColuna(t[QStringLiteral("PARAFAT")].front(), u"CONTROLESERIE").trimmed() ==
                QLatin1String("S")};
    for (const db::Linha &i : pedidos::FLe(conexao, pedidos::Tabela::Itens, chave)) {
        ItemImpressao item;
        item.item = i;
        const QString cod = i.texto(u"CODPROD").trimmed();
        if (const auto x = produtos.find(cod); x != produtos.end())
            item.produto = x->second;
        if (const auto x = descricoes.find(cod); x != descricoes.end()) {
            item.prdNCad = x->second.first;
            item.referenciaNova = x->second.second;
        }
        item.series = FRetSeries(conexao, contexto, cod);
        PCompletaItemImpressao(conexao, pedido.codEmpresa, pedido.codPedido, tp, item);
        if (kits)
            item.componentesKit = estoque::FLinhasComponentesKit(
                conexao, FComponentesVendidosKit(conexao, pedido.codEmpresa, QStringLiteral("51"),
                                                 pedido.codPedido, cod));
        d.itens.push_back(std::move(item));
    }
    const TotaisImpressaoPedido totais = FTotaisImpressaoPedido(d.pedidoc, d.itens, d.decimaisPrecos);
    d.totalPedido = totais.totalPedido;
    d.totalGeral = totais.totalGeral;
    d.somaItens = totais.somaItens;
    return d;
}

void PImprimePedidosPeriodo(SaidaTexto &saida, db::Conexao &conexao, const QString &codEmpresa,
                            const QDate &dataMovimento, const QStringList &pedidos, bool umPorPagina,
                            const std::function<void()> &avanca, QString *atual)
{
    const int copias = FCopiasTabulacaoPedido(conexao);
    for (const QString &codPedido : pedidos) {
        if (atual)
            *atual = codPedido;
        PedidoParaListar l;
        l.codEmpresa = codEmpresa;
        l.codPedido = codPedido;
        l.dataMovimento = dataMovimento;
        l.copias = copias;
        ImprimePedido(saida, FCarregaImpressaoPedido(conexao, l));
        if (umPorPagina)
            saida.novaPagina();
        if (avanca)
            avanca();
    }
}

std::vector<DocumentoOrigem> PCarregaDocumentosFatura(db::Conexao &conexao, const QString &codEmpresa,
                                                      const QString &codDocto)
{
    std::vector<DocumentoOrigem> v;
    const ParametrosLeitura p{{QStringLiteral("PCODEMPRESA"), codEmpresa},
                              {QStringLiteral("PFATURA"), codDocto.left(8)}};
    const std::vector<db::Linha> origens = FLinhasLeitura(
        conexao,
        QStringLiteral(
            "SELECT DISTINCT CODEMPRESA, NUMDOCORIG FROM DOCURECFATURA WHERE CODEMPRESA = :PCODEMPRESA AND "
            "FATURA = :PFATURA ORDER BY NUMDOCORIG"),
        p);
    const auto documentosDe = [&](const QString &where, const ParametrosLeitura &pp) {
        for (const db::Linha &l :
             FLinhasLeitura(conexao,
                            QStringLiteral("SELECT DISTINCT CODDOCTO, VALORDOCTO, DT_EMISSAO FROM "
                                           "DOCURECFATURA WHERE CODEMPRESA = :PCODEMPRESA AND ") +
                                where + QStringLiteral(" ORDER BY CODDOCTO"),
                            pp))
            if (v.size() < 20)
                v.push_back(
                    {l.texto(u"CODDOCTO").trimmed(), l.decimal(u"VALORDOCTO"), data(l, u"DT_EMISSAO")});
    };
    if (origens.empty() || origens.front().texto(u"NUMDOCORIG").trimmed().isEmpty()) {
        documentosDe(QStringLiteral("FATURA = :PFATURA"), p);
        return v;
    }
    for (const db::Linha &o : origens) {
        const QString origem = o.texto(u"NUMDOCORIG").trimmed();
        const ParametrosLeitura po{{QStringLiteral("PCODEMPRESA"), o.texto(u"CODEMPRESA")},
                                   {QStringLiteral("PTIPOPEDIDO"), origem.left(2)},
                                   {QStringLiteral("PCODPEDIDO"), origem.mid(2, 8)},
                                   {QStringLiteral("PNUMDOCORIG"), origem}};
        const std::vector<db::Linha> notas = FLinhasLeitura(
            conexao,
            QStringLiteral(
                "SELECT NUMNF, TOTALNF, DT_EMISSAO FROM NFSAIDC WHERE CODEMPRESA = :PCODEMPRESA AND "
                "TIPOPEDIDO = :PTIPOPEDIDO AND CODPEDIDO = :PCODPEDIDO AND (CANCELADO IS NULL OR CANCELADO "
                "<> 'S') ORDER BY NUMNF"),
            po);
        if (notas.empty())
            documentosDe(QStringLiteral("NUMDOCORIG = :PNUMDOCORIG"), po);
        for (const db::Linha &n : notas)
            if (v.size() < 20)
                v.push_back({n.texto(u"NUMNF").trimmed(), n.decimal(u"TOTALNF"), data(n, u"DT_EMISSAO")});
    }
    return v;
}

std::optional<DuplicataImpressao> FCarregaDuplicata(db::Conexao &conexao, const QString &codEmpresa,
                                                    const QString &codCliente, const QString &tipoDocto,
                                                    const QString &codDocto, std::vector<QString> &avisos)
{
    const std::vector<db::Linha> titulos = FLinhasLeitura(
        conexao,
        QStringLiteral(
            "SELECT * FROM DOCUREC WHERE CODEMPRESA = :PCODEMPRESA AND CODCLIENTE = :PCODCLIENTE AND "
            "TIPODOCTO = :PTIPODOCTO AND CODDOCTO = :PCODDOCTO"),
        {{QStringLiteral("PCODEMPRESA"), codEmpresa},
         {QStringLiteral("PCODCLIENTE"), codCliente},
         {QStringLiteral("PTIPODOCTO"), tipoDocto},
         {QStringLiteral("PCODDOCTO"), codDocto}});
    if (titulos.empty()) {
        avisos.push_back(kMsgDocumentoNaoAchado);
        return std::nullopt;
    }
    const db::Linha &r = titulos.front();
    const std::vector<db::Linha> clientes =
        FLinhasLeitura(conexao, QStringLiteral("SELECT * FROM CLIENTE WHERE CODCLIENTE = :PCODCLIENTE"),
                       {{QStringLiteral("PCODCLIENTE"), codCliente}});
    if (clientes.empty()) {
        avisos.push_back(kMsgClienteNaoAchado);
        return std::nullopt;
    }
    DuplicataImpressao dup;
    dup.docurec = r;
    dup.cliente = clientes.front();
    dup.valor = r.decimal(u"VALORDOCTO") - r.decimal(u"VALORDESC");
    const QString origem = r.texto(u"NUMDOCORIG").trimmed();
    dup.comOrigem = !origem.isEmpty();
    if (dup.comOrigem) {
        const ParametrosLeitura po{{QStringLiteral("PCODEMPRESA"), codEmpresa},
                                   {QStringLiteral("PTIPOPEDIDO"), origem.left(2)},
                                   {QStringLiteral("PCODPEDIDO"), origem.mid(2, 8)},
                                   {QStringLiteral("PCODCLIENTE"), codCliente}};
        const std::vector<db::Linha> notas = FLinhasLeitura(
            conexao,
            QStringLiteral(
                "SELECT NUMNF, TOTALNF, DT_EMISSAO FROM NFSAIDC WHERE CODEMPRESA = :PCODEMPRESA AND "
                "TIPOPEDIDO = :PTIPOPEDIDO AND CODPEDIDO = :PCODPEDIDO AND CODCLIENTE = :PCODCLIENTE "
                "AND (CANCELADO IS NULL OR CANCELADO <> 'S') ORDER BY NUMNF"),
            po);
        if (!notas.empty()) {
            dup.numeroNf = notas.front().texto(u"NUMNF").trimmed().left(8);
            dup.totalNf = notas.front().decimal(u"TOTALNF");
            dup.dataNf = data(notas.front(), u"DT_EMISSAO");
        } else {
            const std::vector<db::Linha> ped = FLinhasLeitura(
                conexao,
                QStringLiteral(
                    "SELECT P.CODPEDIDO, P.TOTALPEDIDO, P.DATAPEDIDO, O.DESCRICAO FROM PEDIDOC P LEFT "
                    "JOIN CDOPERC O ON O.CODOPER = P.CODOPER WHERE P.CODEMPRESA = :PCODEMPRESA AND "
                    "P.TIPOPEDIDO = :PTIPOPEDIDO AND P.CODPEDIDO = :PCODPEDIDO"),
                po);
            if (!ped.empty()) {
                dup.numeroNf = ped.front().texto(u"CODPEDIDO").trimmed();
                dup.totalNf = ped.front().decimal(u"TOTALPEDIDO");
                dup.dataNf = data(ped.front(), u"DATAPEDIDO");
            }
        }
        const std::vector<db::Linha> operacao = FLinhasLeitura(
            conexao,
            QStringLiteral("SELECT O.DESCRICAO FROM CDOPERC O JOIN PEDIDOC P ON P.CODOPER = O.CODOPER WHERE "
                           "P.CODEMPRESA = :PCODEMPRESA AND P.TIPOPEDIDO = :PTIPOPEDIDO AND P.CODPEDIDO = "
                           ":PCODPEDIDO"),
            po);
        if (!operacao.empty())
            dup.naturezaOperacao = operacao.front().texto(u"DESCRICAO");
    }
    const std::vector<db::Linha> cidade = FLinhasLeitura(
        conexao,
        QStringLiteral("SELECT D.CIDADE FROM CIDADES D JOIN CLIENTE C ON C.CODCIDADECOB = D.CODCIDADE WHERE "
                       "C.CODCLIENTE = :PCODCLIENTE"),
        {{QStringLiteral("PCODCLIENTE"), codCliente}});
    if (!cidade.empty())
        dup.cidadeCobranca = cidade.front().texto(u"CIDADE").left(30);
    dup.parcelas.push_back({data(r, u"DT_VENCIMENTO"), r.decimal(u"VALORDOCTO")});
    if (r.texto(u"TIPODOCTO").trimmed() == QLatin1String("FT"))
        dup.documentos = PCarregaDocumentosFatura(conexao, codEmpresa, r.texto(u"CODDOCTO"));
    else
        dup.documentos.push_back({r.texto(u"CODDOCTO").trimmed(), dup.valor, data(r, u"DT_EMISSAO")});
    return dup;
}

DadosDuplicatas FCarregaDuplicatas(db::Conexao &conexao, const QString &codEmpresa, const QString &codPedido,
                                   const QDate &dataMovimento)
{
    DadosDuplicatas d;
    d.layout = FLeLayout(conexao, QStringLiteral("TABULADP"));
    d.dataMovimento = dataMovimento;
    for (const db::Linha &r : FLinhasLeitura(
             conexao,
             QStringLiteral(
                 "SELECT CODCLIENTE, TIPODOCTO, CODDOCTO FROM DOCUREC WHERE CODEMPRESA = :PCODEMPRESA "
                 "AND NUMDOCORIG = :PNUMDOCORIG ORDER BY DT_VENCIMENTO"),
             {{QStringLiteral("PCODEMPRESA"), codEmpresa},
              {QStringLiteral("PNUMDOCORIG"), QStringLiteral("51") + codPedido}}))
        if (auto dup = FCarregaDuplicata(conexao, codEmpresa, r.texto(u"CODCLIENTE"), r.texto(u"TIPODOCTO"),
                                         r.texto(u"CODDOCTO"), d.avisos))
            d.duplicatas.push_back(std::move(*dup));
    return d;
}

DadosProposta FCarregaProposta(db::Conexao &conexao, const QString &codEmpresa, const QString &codPedido,
                               const QDate &dataMovimento)
{
    DadosProposta d;
    d.dataMovimento = dataMovimento;
    d.hora = QTime::currentTime();
    const ParametrosLeitura p{{QStringLiteral("PCODEMPRESA"), codEmpresa},
                              {QStringLiteral("PCODPEDIDO"), codPedido},
                              {QStringLiteral("PNUMDOCORIG"), QStringLiteral("51") + codPedido}};
    const std::vector<db::Linha> clientes = FClienteDoPedido(conexao, p);
    if (!clientes.empty())
        d.cliente = clientes.front();
    const std::vector<db::Linha> operacoes = FOperacaoDoPedido(conexao, p);
    if (!operacoes.empty())
        d.operacao = operacoes.front();
    const std::vector<db::Linha> filial = FLinhasLeitura(
        conexao, QStringLiteral("SELECT INSCEST FROM FILIAIS WHERE CODEMPRESA = :PCODEMPRESA"), p);
    if (!filial.empty())
        d.inscEstFilial = filial.front().texto(u"INSCEST");
    const std::vector<db::Linha> cidade = FLinhasLeitura(
        conexao,
        QStringLiteral(
            "SELECT D.CIDADE, D.ESTADO FROM CIDADES D JOIN CLIENTE C ON C.CODCIDADE = D.CODCIDADE") +
            kJuncaoDoPedido + QStringLiteral(" WHERE C.CODCLIENTE = P.CODCLIENTE"),
        p);
    if (!cidade.empty()) {
        d.cidadeCliente = cidade.front().texto(u"CIDADE");
        d.estadoCliente = cidade.front().texto(u"ESTADO");
    }
    for (const db::Linha &l :
         FLinhasLeitura(conexao,
                        QStringLiteral("SELECT CODDOCTO, DT_VENCIMENTO, VALORDOCTO, VALORDESC FROM DOCUREC "
                                       "WHERE CODEMPRESA = :PCODEMPRESA AND NUMDOCORIG = :PNUMDOCORIG ORDER "
                                       "BY DT_VENCIMENTO"),
                        p))
        d.titulos.push_back({l.texto(u"CODDOCTO").trimmed(), l.data(u"DT_VENCIMENTO"),
                             l.decimal(u"VALORDOCTO"), l.decimal(u"VALORDESC")});
    std::map<QString, QString> textos;
    for (const db::Linha &l :
         FLinhasLeitura(conexao,
                        QStringLiteral("SELECT D.CODPROD, D.LINHA1, D.LINHA2, D.LINHA3, D.DESCLIVRE FROM "
                                       "PRDNCAD D") +
                            kJuncaoDoPedido +
                            QStringLiteral(" WHERE D.CODEMPRESA = P.CODEMPRESAORC AND D.TIPOPEDIDO = '99' "
                                           "AND D.CODPEDIDO = P.CODORC"),
                        p)) {
        const QString livre = l.texto(u"DESCLIVRE");
        textos[l.texto(u"CODPROD").trimmed()] =
            !livre.trimmed().isEmpty()
                ? livre
                : QStringList{l.texto(u"LINHA1"), l.texto(u"LINHA2"), l.texto(u"LINHA3")}.join(
                      QLatin1Char('\n'));
    }
    for (const db::Linha &c :
         FLinhasLeitura(conexao,
                        QStringLiteral("SELECT * FROM NFSAIDC WHERE CODEMPRESA = :PCODEMPRESA AND "
                                       "TIPOPEDIDO = '51' AND CODPEDIDO = :PCODPEDIDO AND (CANCELADO IS "
                                       "NULL OR CANCELADO <> 'S') ORDER BY NUMNF"),
                        p)) {
        NotaProposta n;
        n.nfsaidc = c;
        const ParametrosLeitura pn{{QStringLiteral("PCODEMPRESA"), codEmpresa},
                                   {QStringLiteral("PNUMNF"), c.texto(u"NUMNF")},
                                   {QStringLiteral("PSERIE"), c.texto(u"SERIE")},
                                   {QStringLiteral("PCODTRANSPT"), c.texto(u"CODTRANSPT")}};
        for (const db::Linha &i :
             FLinhasLeitura(conexao,
                            QStringLiteral("SELECT * FROM NFSAIDI WHERE CODEMPRESA = :PCODEMPRESA AND "
                                           "NUMNF = :PNUMNF AND SERIE = :PSERIE"),
                            pn)) {
            const auto t = textos.find(i.texto(u"CODPROD").trimmed());
            n.itens.push_back(
                {i, FTextoColuna(i, u"UNIDADESAIDA"), t == textos.end() ? QString() : t->second});
        }
        const std::vector<db::Linha> transp = FLinhasLeitura(
            conexao, QStringLiteral("SELECT T.* FROM TRANSPT T WHERE T.CODTRANSPT = :PCODTRANSPT"), pn);
        if (!transp.empty()) {
            n.transportadora = transp.front();
            const std::vector<db::Linha> ct = FLinhasLeitura(
                conexao,
                QStringLiteral(
                    "SELECT D.CIDADE FROM CIDADES D JOIN TRANSPT T ON T.CODCIDADE = D.CODCIDADE WHERE "
                    "T.CODTRANSPT = :PCODTRANSPT"),
                pn);
            if (!ct.empty())
                n.cidadeTransportadora = ct.front().texto(u"CIDADE");
        }
        d.notas.push_back(std::move(n));
    }
    return d;
}

} // namespace faturamento

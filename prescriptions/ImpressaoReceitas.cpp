#include "ImpressaoReceitas.h"

#include "platform/ArquivoIni.h"
#include "shell/db/Transacoes.h"
#include "shell/nucleo/ErroNegocio.h"
#include "shell/nucleo/Mensagens.h"
#include "shell/texto/Funcoes.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QFontMetricsF>
#include <QImage>
#include <QPagedPaintDevice>
#include <QPainter>

#include <algorithm>

namespace receitas {

namespace {

const Decimal kBranco{99999};

QString data(const QDate &d)
{
    return d.isValid() ? d.toString(QStringLiteral("dd/MM/yyyy")) : QString();
}

QString regua(const impressao::TPrintFast &pf, QChar c = QLatin1Char('-'))
{
    return impressao::TPrintFast::FRepeteCaracter(c, pf.PageWidth);
}

// A number through a mask without the blanks the mask's length adds in front.
QString mascara(const char *m, const Decimal &v)
{
    return shell::FFormataNumero(QString::fromLatin1(m), v).trimmed();
}

// Right-aligned to the width of the money mask, as the engine's number columns.
QString valorColuna(const Decimal &v)
{
    return shell::FEspacosEsquerda(14, mascara("###,###,##0.00", v));
}

void linha(impressao::TPrintFast &pf, const QString &texto = {})
{
    pf.PEscreve(texto, 0, true);
}

// Columns other areas add later read as empty until they exist.
QString txt(const db::Linha &l, QStringView nome)
{
    return l.temColuna(nome) ? l.texto(nome).trimmed() : QString();
}
Decimal dec(const db::Linha &l, QStringView nome)
{
    return l.temColuna(nome) && !l.nulo(nome) ? l.decimal(nome) : Decimal();
}
QDate dt(const db::Linha &l, QStringView nome)
{
    return l.temColuna(nome) && !l.nulo(nome) ? l.data(nome) : QDate();
}

const char *const kRotulos[4] = {"| Longe  |OD|", "| Longe  |OE|", "| Perto  |OD|", "| Perto  |OE|"};

QString equilibrio(const GrupoImpresso &g)
{
    if (g.lenteEquilibrio == 1)
        return QStringLiteral("Sim");
    if (g.lenteEquilibrio == 0 && g.temProduto())
        return QStringLiteral("Nao");
    return QStringLiteral("   ");
}

void blocoReceita(impressao::TPrintFast &pf, const ReceitaImpressa &r)
{
    pf.PEscreve(QStringLiteral("N. Venda: "), 0, false);
    pf.PEscreve(r.CodPedido, 10, false);
    if (r.NumReceita != 0) {
        pf.PEscreve(QStringLiteral("N. Receita: "), 22, false);
        pf.PEscreve(QString::number(r.NumReceita), 35, false);
    }
    pf.PEscreve(QStringLiteral("Filial: "), 60, false);
    pf.PEscreve(r.CodEmpresa + QStringLiteral(" - ") + r.NomeEmpresa, 69, true);
    pf.PEscreve(QStringLiteral("Vendedor: "), 0, false);
    pf.PEscreve(r.CodVendedor + QStringLiteral(" - ") + r.NomeVendedor, 10, true);
    linha(pf, QStringLiteral("Data Programada: ") + data(r.DataProgLaboratorio));
    pf.PEscreve(QStringLiteral("Status da Receita: ") + r.CodStatusReceita + QStringLiteral(" - ") +
                    r.StatusReceita,
                0, false);
    pf.PEscreve(QStringLiteral("Receita Cancelada: "), 60, false);
    pf.PEscreve(r.Cancelada ? QStringLiteral("Sim") : QStringLiteral("Nao"), 79, true);
    linha(pf, QStringLiteral("Cliente (Paciente): ") + r.CodCliente + QStringLiteral(" - ") + r.NomePaciente);
    pf.PEscreve(QStringLiteral("Medico: ") + r.CodMedico + QStringLiteral(" - ") + r.NomeMedico.left(21), 0,
                false);
    pf.PEscreve(QStringLiteral("Data Receita: ") + data(r.DataReceita), 60, true);
    linha(pf, regua(pf));
    linha(pf, regua(pf));
    linha(pf,
          QStringLiteral("|           | Esf. |  Cil.   |  Eixo  |  Dp     |  Ap     |  Prisma  |  Ad     | "
                         "Equil.  |"));
    linha(pf, regua(pf));
    for (int i = 0; i < 4; ++i) {
        const GrupoImpresso &g = r.grupos[std::size_t(i)];
        linha(pf, QStringLiteral("|Produto    |") +
                      shell::FAlinhaEsquerda(g.produto.left(80), kLarguraImpressao) + QLatin1Char('|'));
        const bool perto = i >= 2;
        linha(pf, QString::fromLatin1(kRotulos[i]) + FMedidaTexto(g.esferico) + QStringLiteral("| ") +
                      FMedidaTexto(g.cilindrico) + QStringLiteral("  |") + FMedidaTexto(g.eixo, true) +
                      QStringLiteral("  | ") + FMedidaTexto(g.dp) + QStringLiteral("  | ") +
                      FMedidaTexto(g.ap) + QStringLiteral("  |  ") + FMedidaTexto(g.prisma) +
                      QStringLiteral("  | ") + (perto ? shell::FEspacos(6) : FMedidaTexto(g.adicao)) +
                      QStringLiteral("  |  ") + equilibrio(g) + QStringLiteral("    |"));
        linha(pf, regua(pf));
    }
    linha(pf);
    pf.PEscreve(QStringLiteral("Tratamento: ") + r.Tratamento, 0, false);
    pf.PEscreve(QStringLiteral("Cor: ") + r.Cor, 40, true);
    linha(pf, QStringLiteral("Observacao: ") + r.Observacao);
    linha(pf);
    linha(pf, regua(pf));
    linha(pf);
}

} // namespace

QString FMedidaTexto(const Decimal &valor, bool eixo)
{
    if (valor == kBranco)
        return shell::FEspacos(6);
    return shell::FEspacosEsquerda(6, mascara(eixo ? "###000" : "###,##00.00", valor));
}

shell::Recusa recusaSemReceitas(const std::vector<ReceitaImpressa> &receitas)
{
    if (!receitas.empty())
        return {};
    return shell::Recusa::de(QStringLiteral("Nenhuma receita para imprimir."))
        .comTitulo(QStringLiteral("Aviso"));
}

void PEscreveReceitasTexto(impressao::TPrintFast &pf, const std::vector<ReceitaImpressa> &receitas)
{
    pf.PageWidth = kLarguraImpressao;
    linha(pf, QStringLiteral("Receitas: "));
    linha(pf);
    for (const ReceitaImpressa &r : receitas)
        blocoReceita(pf, r);
}

std::vector<ParcelaPedido> PCarregaPagamentos(db::Conexao &conexao, const QString &codPedido,
                                              const QString &tipoPedido, const QString &codEmpresa)
{
    std::vector<ParcelaPedido> r;
    const QString origem = tipoPedido + codPedido;
    int n = 0;
    const auto doPedido = [](const QString &numDocOrig) { return numDocOrig.mid(2); };

    for (const db::Linha &l : conexao.consultar(
             QStringLiteral(
                 "SELECT VLRDINHEIRO, VLRTROCO, DT_MOVIMENTO FROM ENCEFAT WHERE CODPEDIDO = :P AND "
                 "TIPOPEDIDO = :T AND CODEMPRESA = :E"),
             {{QStringLiteral("P"), codPedido},
              {QStringLiteral("T"), tipoPedido},
              {QStringLiteral("E"), codEmpresa}})) {
        const Decimal dinheiro = dec(l, u"VLRDINHEIRO") - dec(l, u"VLRTROCO");
        if (dinheiro > Decimal()) {
            ParcelaPedido p;
            p.FormaPagamento = QStringLiteral("Dinheiro");
            p.ValorParcela = dinheiro;
            p.NumeroParcela = n = 1;
            p.Data = p.Vencimento = dt(l, u"DT_MOVIMENTO");
            p.CodPedido = codPedido;
            r.push_back(p);
        }
        break;
    }

    // Open receivables, without and with an agreement.
    for (const bool convenio : {false, true}) {
        const QString sql =
            QStringLiteral(
                "SELECT D.CODDOCTO, D.TIPODOCTO, D.CODEMPRESA, D.NUMDOCORIG, D.DT_VENCIMENTO, "
                "COALESCE(D.VALORDOCTO, 0) - COALESCE(D.VALORPAGO, 0) - COALESCE(D.VALORDEVOL, 0) - "
                "COALESCE(D.VALORDESC, 0) AS ABERTO, C.NOME AS NOMECONVENIO FROM DOCUREC D LEFT JOIN "
                "CARTCON C ON C.CODIGO = D.CODVINCULO WHERE D.NUMDOCORIG = :O AND D.CODEMPRESA = :E AND ") +
            (convenio
                 ? QStringLiteral("COALESCE(D.CODVINCULO, '') <> '' ")
                 : QStringLiteral("COALESCE(D.CODVINCULO, '') = '' AND COALESCE(D.SITUACAO, '') <> '2' ")) +
            QStringLiteral("ORDER BY D.DT_VENCIMENTO, D.CODDOCTO");
        for (const db::Linha &l :
             conexao.consultar(sql, {{QStringLiteral("O"), origem}, {QStringLiteral("E"), codEmpresa}})) {
            ParcelaPedido p;
            p.FormaPagamento = convenio ? (QStringLiteral("Convênio - ") + txt(l, u"NOMECONVENIO")).left(50)
                                        : QStringLiteral("Contas a Receber");
            p.ValorParcela = dec(l, u"ABERTO");
            p.NumeroParcela = ++n;
            p.Data = p.Vencimento = dt(l, u"DT_VENCIMENTO");
            p.CodDocto = txt(l, u"CODDOCTO");
            p.TipoDocto = txt(l, u"TIPODOCTO");
            p.CodEmpresa = txt(l, u"CODEMPRESA");
            p.CodPedido = doPedido(txt(l, u"NUMDOCORIG"));
            r.push_back(p);
        }
    }

    // The cheques of the order's fiscal coupon carry the coupon's origin: "56", the cash register's number
    // (its characters 3-4) and the coupon; without a coupon, or none there, those of the order's origin.
    db::Resultado cheques = conexao.consultar(
        QStringLiteral("SELECT CH.VLRCHEQUE, CH.DT_ENTRADA, CH.SACADO FROM PEDIDOC P "
                       "JOIN ENCERRA E ON E.CODEMPRESA = P.CODEMPRESA AND E.CUPOM = P.NUMCUPOM AND "
                       "E.MAQUINA = P.MAQUINA "
                       "JOIN PRETERC CH ON CH.CODEMPRESA = P.CODEMPRESA AND "
                       "CH.NUMDOCORIG = '56' || SUBSTRING(E.PDV FROM 3 FOR 2) || E.CUPOM "
                       "WHERE P.CODPEDIDO = :P AND P.TIPOPEDIDO = :T AND P.CODEMPRESA = :E AND "
                       "COALESCE(P.NUMCUPOM, '') <> '' ORDER BY CH.DT_ENTRADA"),
        {{QStringLiteral("P"), codPedido},
         {QStringLiteral("T"), tipoPedido},
         {QStringLiteral("E"), codEmpresa}});
    if (cheques.vazio())
        cheques = conexao.consultar(
            QStringLiteral("SELECT VLRCHEQUE, DT_ENTRADA, SACADO FROM PRETERC WHERE NUMDOCORIG = :O AND "
                           "CODEMPRESA = :E ORDER BY DT_ENTRADA"),
            {{QStringLiteral("O"), origem}, {QStringLiteral("E"), codEmpresa}});
    for (const db::Linha &l : cheques) {
        ParcelaPedido p;
        p.FormaPagamento = QStringLiteral("Cheque");
        p.ValorParcela = dec(l, u"VLRCHEQUE");
        p.NumeroParcela = ++n;
        p.Data = p.Vencimento = dt(l, u"DT_ENTRADA");
        p.CodPedido = codPedido;
        p.Sacado = txt(l, u"SACADO");
        r.push_back(p);
    }

    // Bank payments only where the bank movements carry their origin.
    if (shell::FExisteCampo(conexao, QStringLiteral("MOVIBAN"), QStringLiteral("NUMDOCORIG"))) {
        const bool comEstorno =
            shell::FExisteCampo(conexao, QStringLiteral("MOVIBAN"), QStringLiteral("ESTORNADO"));
        for (const db::Linha &l : conexao.consultar(
                 QStringLiteral("SELECT VALORMOV, DATAMOV, NUMDOCORIG FROM MOVIBAN WHERE NUMDOCORIG = :O AND "
                                "CODEMPRESA = :E ") +
                     (comEstorno ? QStringLiteral("AND COALESCE(ESTORNADO, '') <> 'S' ") : QString()) +
                     QStringLiteral("ORDER BY DATAMOV"),
                 {{QStringLiteral("O"), origem}, {QStringLiteral("E"), codEmpresa}})) {
            ParcelaPedido p;
            p.FormaPagamento = QStringLiteral("Pagamento bancário");
            p.ValorParcela = dec(l, u"VALORMOV");
            p.NumeroParcela = ++n;
            p.Data = p.Vencimento = dt(l, u"DATAMOV");
            p.CodPedido = doPedido(txt(l, u"NUMDOCORIG"));
            r.push_back(p);
        }
    }

    // Receipts: an instalment already listed keeps its number.
    for (const db::Linha &l : conexao.consultar(
             QStringLiteral(
                 "SELECT M.VALORMOV, M.CODDOCTO, M.TIPODOCTO, M.CODEMPRESA, D.DT_VENCIMENTO, D.NUMDOCORIG, "
                 "F.DESCFORMA FROM MOVIREC M JOIN DOCUREC D ON D.CODDOCTO = M.CODDOCTO AND D.TIPODOCTO = "
                 "M.TIPODOCTO AND D.CODEMPRESA = M.CODEMPRESA AND D.CODCLIENTE = M.CODCLIENTE LEFT JOIN "
                 "FORPGTO F ON F.CODFORMA = M.CODFORMAPGTO WHERE M.TIPOMOV IN ('04', '05') AND "
                 "D.NUMDOCORIG = :O AND COALESCE(D.CODVINCULO, '') = '' AND M.CODEMPRESA = :E ORDER BY "
                 "D.DT_VENCIMENTO, M.CODDOCTO"),
             {{QStringLiteral("O"), origem}, {QStringLiteral("E"), codEmpresa}})) {
        const QString codDocto = txt(l, u"CODDOCTO"), tipoDocto = txt(l, u"TIPODOCTO"),
                      empresa = txt(l, u"CODEMPRESA");
        const auto ja = std::find_if(r.begin(), r.end(), [&](const ParcelaPedido &p) {
            return p.CodDocto == codDocto && p.TipoDocto == tipoDocto && p.CodEmpresa == empresa;
        });
        n = ja != r.end() ? ja->NumeroParcela : n + 1;
        ParcelaPedido p;
        p.FormaPagamento = txt(l, u"DESCFORMA");
        p.ValorParcela = dec(l, u"VALORMOV");
        p.NumeroParcela = n;
        p.Data = p.Vencimento = dt(l, u"DT_VENCIMENTO");
        p.CodDocto = codDocto;
        p.TipoDocto = tipoDocto;
        p.CodEmpresa = empresa;
        p.CodPedido = doPedido(txt(l, u"NUMDOCORIG"));
        r.push_back(p);
    }

    std::stable_sort(r.begin(), r.end(), [](const ParcelaPedido &a, const ParcelaPedido &b) {
        return a.NumeroParcela < b.NumeroParcela;
    });
    return r;
}

std::optional<PedidoImpresso> FCarregaPedido(db::Conexao &conexao, const QString &codPedido,
                                             const QString &tipoPedido, const QString &codEmpresa)
{
    const bool comStatus =
        shell::FExisteTabela(conexao, QStringLiteral("STATUSPEDIDO")) &&
        shell::FExisteCampo(conexao, QStringLiteral("PEDIDOC"), QStringLiteral("CODSTATUSPEDIDO"));
    const auto res = conexao.consultar(
        QStringLiteral(
            "SELECT PEDIDOC.*, CLIENTE.NOME AS NOMECLIENTE, FILIAIS.NOMEEMPRESA, FILIAIS.ENDERECO AS "
            "ENDERECOFILIAL, FILIAIS.TELEFONE AS TELEFONEFILIAL, CLIENTE.CGCCPF AS CGCCPFCLIENTE, "
            "CLIENTE.ENDERECO AS ENDERECOCLIENTE, CLIENTE.DT_NASCIMENTO AS DT_NASCIMENTOCLIENTE, "
            "CLIENTE.CELULAR AS CELULARCLIENTE, CLIENTE.CEP AS CEPCLIENTE, CLIENTE.BAIRRO AS "
            "BAIRROCLIENTE, CIDADES.CIDADE AS CIDADECLIENTE, CLIENTE.ESTADO AS ESTADOCLIENTE, "
            "VENDEND.NOME AS NOMEVENDEDOR, ") +
            (comStatus ? QStringLiteral("STATUSPEDIDO.DESCRICAO AS DESCSTATUSPEDIDO, ") : QString()) +
            QStringLiteral(
                "ENCEFAT.CODPEDIDO AS ENCERRADO, COALESCE(ENCEFAT.VLRDINHEIRO, 0) - "
                "COALESCE(ENCEFAT.VLRTROCO, 0) AS DINHEIRO, (SELECT SUM(D.VALORPAGO) FROM DOCUREC D "
                "WHERE D.NUMDOCORIG = PEDIDOC.TIPOPEDIDO || PEDIDOC.CODPEDIDO AND D.SITUACAO IN ('2', "
                "'3')) AS PAGOTITULOS FROM PEDIDOC JOIN CLIENTE ON CLIENTE.CODCLIENTE = "
                "PEDIDOC.CODCLIENTE LEFT JOIN CIDADES ON CIDADES.CODCIDADE = CLIENTE.CODCIDADE JOIN "
                "FILIAIS ON FILIAIS.CODEMPRESA = PEDIDOC.CODEMPRESA LEFT JOIN VENDEND ON "
                "VENDEND.CODVENDEDOR = PEDIDOC.CODVENDEDOR LEFT JOIN ENCEFAT ON ENCEFAT.CODPEDIDO = "
                "PEDIDOC.CODPEDIDO AND ENCEFAT.TIPOPEDIDO = PEDIDOC.TIPOPEDIDO AND ENCEFAT.CODEMPRESA = "
                "PEDIDOC.CODEMPRESA ") +
            (comStatus ? QStringLiteral("LEFT JOIN STATUSPEDIDO ON STATUSPEDIDO.CODSTATUSPEDIDO = "
                                        "PEDIDOC.CODSTATUSPEDIDO ")
                       : QString()) +
            QStringLiteral(
                "WHERE PEDIDOC.CODPEDIDO = :P AND PEDIDOC.TIPOPEDIDO = :T AND PEDIDOC.CODEMPRESA = :E"),
        {{QStringLiteral("P"), codPedido},
         {QStringLiteral("T"), tipoPedido},
         {QStringLiteral("E"), codEmpresa}});
    if (res.vazio())
        return std::nullopt;
    const db::Linha &l = res.primeira();
    PedidoImpresso p;
    p.CodPedido = txt(l, u"CODPEDIDO");
    p.TipoPedido = txt(l, u"TIPOPEDIDO");
    p.CodEmpresa = txt(l, u"CODEMPRESA");
    p.NomeEmpresa = txt(l, u"NOMEEMPRESA");
    p.EnderecoFilial = txt(l, u"ENDERECOFILIAL");
    p.TelefoneFilial = txt(l, u"TELEFONEFILIAL");
    p.CodVendedor = txt(l, u"CODVENDEDOR");
    p.NomeVendedor = txt(l, u"NOMEVENDEDOR");
    p.CodStatusPedido = txt(l, u"CODSTATUSPEDIDO");
    p.DescStatusPedido = txt(l, u"DESCSTATUSPEDIDO");
    p.CodCliente = txt(l, u"CODCLIENTE");
    p.NomeCliente = txt(l, u"NOMECLIENTE");
    p.CgcCpfCliente = txt(l, u"CGCCPFCLIENTE");
    p.EnderecoCliente = txt(l, u"ENDERECOCLIENTE");
    p.CepCliente = txt(l, u"CEPCLIENTE");
    p.BairroCliente = txt(l, u"BAIRROCLIENTE");
    p.CidadeCliente = txt(l, u"CIDADECLIENTE");
    p.EstadoCliente = txt(l, u"ESTADOCLIENTE");
    p.CelularCliente = txt(l, u"CELULARCLIENTE");
    p.DtNascimentoCliente = dt(l, u"DT_NASCIMENTOCLIENTE");
    p.DataPedido = dt(l, u"DATAPEDIDO");
    p.DataPrevistaEntrega = dt(l, u"DATAPREVISTAENTREGA");
    p.DataEntregaReceita = dt(l, u"DATAENTREGARECEITA");
    p.DataEntrega = dt(l, u"DATAENTREGA");
    p.TotalPedido = dec(l, u"TOTALPEDIDO");
    p.Observacao1 = txt(l, u"OBSERVACAO1");
    // Paid = settled titles (when above zero) plus the cash of the closing; no closing, no value.
    if (!l.nulo(u"ENCERRADO")) {
        const Decimal titulos = dec(l, u"PAGOTITULOS");
        p.ValorPago = (titulos > Decimal() ? titulos : Decimal()) + dec(l, u"DINHEIRO");
    }
    return p;
}

std::vector<ItemImpresso> FCarregaItensPedido(db::Conexao &conexao, const QString &codPedido,
                                              const QString &tipoPedido, const QString &codEmpresa)
{
    // The price the sale type names, where the installation has sale types on its orders.
    const bool porTipoVenda =
        shell::FExisteCampo(conexao, QStringLiteral("PEDIDOC"), QStringLiteral("CODTVENDA")) &&
        shell::FExisteCampo(conexao, QStringLiteral("TIPOVENDA"), QStringLiteral("USARPRECO"));
    const QString preco =
        porTipoVenda
            ? QStringLiteral("CASE TIPOVENDA.USARPRECO WHEN 2 THEN PRODUTO.PRECO2 WHEN 3 THEN PRODUTO.PRECO3 "
                             "WHEN 4 THEN PRODUTO.PRECO4 ELSE PRODUTO.PRECO END")
            : QStringLiteral("PRODUTO.PRECO");
    std::vector<ItemImpresso> r;
    for (const db::Linha &l : conexao.consultar(
             QStringLiteral(
                 "SELECT PEDIDOI.QUANTIDADE, PEDIDOI.PRECOUNIT, PEDIDOI.CODPROD, PRODUTO.CODFAMILIA, ") +
                 preco +
                 QStringLiteral(
                     " AS PRECOPRODUTO, FAMILIA.DESCRICAO AS DESCRFAMILIA FROM PEDIDOI JOIN PRODUTO ON "
                     "PRODUTO.CODPROD = PEDIDOI.CODPROD JOIN PEDIDOC ON PEDIDOC.CODPEDIDO = "
                     "PEDIDOI.CODPEDIDO AND PEDIDOC.TIPOPEDIDO = PEDIDOI.TIPOPEDIDO AND "
                     "PEDIDOC.CODEMPRESA = PEDIDOI.CODEMPRESA AND PEDIDOC.CODCLIENTE = PEDIDOI.CODCLIENTE ") +
                 (porTipoVenda
                      ? QStringLiteral("LEFT JOIN TIPOVENDA ON TIPOVENDA.CODTVENDA = PEDIDOC.CODTVENDA ")
                      : QString()) +
                 QStringLiteral(
                     "LEFT JOIN FAMILIA ON FAMILIA.CODIGO = PRODUTO.CODFAMILIA WHERE "
                     "PEDIDOI.CODPEDIDO = :P AND PEDIDOI.TIPOPEDIDO = :T AND PEDIDOI.CODEMPRESA = :E"),
             {{QStringLiteral("P"), codPedido},
              {QStringLiteral("T"), tipoPedido},
              {QStringLiteral("E"), codEmpresa}})) {
        ItemImpresso i;
        i.Quantidade = dec(l, u"QUANTIDADE");
        i.PrecoUnit = dec(l, u"PRECOUNIT");
        i.PrecoProduto = dec(l, u"PRECOPRODUTO");
        i.CodProd = txt(l, u"CODPROD");
        i.CodFamilia = txt(l, u"CODFAMILIA");
        i.DescrFamilia = txt(l, u"DESCRFAMILIA");
        r.push_back(i);
    }
    return r;
}

QString FTextoProdutoPedido(const QString &exibido)
{
    if (exibido.trimmed().isEmpty())
        return {};
    const QString codProd = codProdDoTexto(exibido);
    const QString codGrade = codGradeDoTexto(exibido);
    const qsizetype inicio = exibido.indexOf(QStringLiteral(" - "));
    const qsizetype fim = exibido.indexOf(QStringLiteral(" -- "));
    const QString descricao =
        inicio >= 0 ? exibido.mid(inicio + 3, (fim > inicio ? fim : exibido.size()) - inicio - 3).trimmed()
                    : QString();
    const qsizetype barra = exibido.indexOf(QStringLiteral(" | "), fim > 0 ? fim : 0);
    const QString descGrade = barra >= 0 ? exibido.mid(barra + 3).trimmed() : QString();
    const QString tr = QStringLiteral(" - ");
    if (codGrade.isEmpty() || codGrade == kGradePadrao)
        return codProd + tr + descricao + tr + kGradePadrao + tr + QStringLiteral("GRADE PADRAO");
    return codProd + tr + descricao + tr + codGrade + tr + descGrade;
}

std::vector<PedidoCompleto> FCarregaPedidos(db::Conexao &conexao,
                                            const std::vector<ReceitaImpressa> &receitas,
                                            const QString &codPedido, const QString &tipoPedido,
                                            const QString &codEmpresa)
{
    std::vector<PedidoCompleto> r;
    const auto adiciona = [&](const QString &cod, const QString &tipo, const QString &empresa) {
        auto pedido = FCarregaPedido(conexao, cod, tipo, empresa);
        if (!pedido)
            return;
        PedidoCompleto c;
        c.pedido = *pedido;
        c.itens = FCarregaItensPedido(conexao, cod, tipo, empresa);
        c.parcelas = PCarregaPagamentos(conexao, cod, tipo, empresa);
        for (const ReceitaImpressa &rec : receitas)
            if (rec.CodPedido == cod && rec.TipoPedido == tipo && rec.CodEmpresa == empresa) {
                c.receitas.push_back(rec);
                for (GrupoImpresso &g : c.receitas.back().grupos)
                    g.produto = FTextoProdutoPedido(g.produto);
            }
        r.push_back(std::move(c));
    };
    if (receitas.empty()) {
        adiciona(codPedido, tipoPedido, codEmpresa);
        return r;
    }
    QString anterior;
    for (const ReceitaImpressa &rec : receitas) {
        if (rec.CodPedido != anterior)
            adiciona(rec.CodPedido, rec.TipoPedido, rec.CodEmpresa);
        anterior = rec.CodPedido;
    }
    return r;
}

namespace {

QString valorMoeda(const std::optional<Decimal> &v)
{
    return v ? mascara("###,###,##0.00", *v) : QString();
}

void blocoPedido(impressao::TPrintFast &pf, const PedidoImpresso &p)
{
    const QString tr = QStringLiteral(" - ");
    pf.PEscreve(QStringLiteral("Nro.Venda: "), 0, false);
    pf.PEscreve(p.CodPedido, 13, false);
    pf.PEscreve(QStringLiteral("Filial: "), 62, false);
    pf.PEscreve(p.CodEmpresa + tr + p.NomeEmpresa, 80, true);
    pf.PEscreve(QStringLiteral("Vendedor:  "), 0, false);
    pf.PEscreve((p.CodVendedor + tr + p.NomeVendedor).left(45), 13, true);
    pf.PEscreve(QStringLiteral("Status do Pedido:"), 0, false);
    pf.PEscreve((p.CodStatusPedido + tr + p.DescStatusPedido).left(45), 19, true);
    pf.PEscreve(QStringLiteral("Cliente:   "), 0, false);
    pf.PEscreve((p.CodCliente + tr + p.NomeCliente).left(37), 13, false);
    pf.PEscreve(QStringLiteral("Dt. Nascimento: "), 62, false);
    pf.PEscreve(data(p.DtNascimentoCliente), 80, true);
    pf.PEscreve(QStringLiteral("CPF/CNPJ: "), 0, false);
    pf.PEscreve(p.CgcCpfCliente, 13, false);
    pf.PEscreve(QStringLiteral("Celular: "), 62, false);
    pf.PEscreve(p.CelularCliente, 80, true);
    pf.PEscreve(QStringLiteral("Endereco: "), 0, false);
    pf.PEscreve(p.EnderecoCliente, 13, true);
    pf.PEscreve(QStringLiteral("CEP:      "), 0, false);
    pf.PEscreve(p.CepCliente, 13, false);
    pf.PEscreve(QStringLiteral("Bairro: "), 62, false);
    pf.PEscreve(p.BairroCliente, 80, true);
    pf.PEscreve(QStringLiteral("Cidade:   "), 0, false);
    pf.PEscreve(p.CidadeCliente, 13, false);
    pf.PEscreve(QStringLiteral("Estado: "), 62, false);
    pf.PEscreve(p.EstadoCliente, 80, true);
    pf.PEscreve(QStringLiteral("Data Compra: "), 0, false);
    pf.PEscreve(data(p.DataPedido), 13, false);
    pf.PEscreve(QStringLiteral("Data Prev Entrega: "), 26, false);
    pf.PEscreve(data(p.DataPrevistaEntrega), 45, false);
    pf.PEscreve(QStringLiteral("Data Entrega: "), 62, false);
    pf.PEscreve(data(p.DataEntregaReceita), 80, true);
}

void blocoParcelas(impressao::TPrintFast &pf, const std::vector<ParcelaPedido> &parcelas)
{
    linha(pf, QStringLiteral(
                  "Forma de Pagamento              N. Parcela        Valor Parcela  Vencimento  Emitente "));
    for (const ParcelaPedido &p : parcelas) {
        pf.PEscreve(p.FormaPagamento.left(30), 0, false);
        pf.PEscreve(QString::number(p.NumeroParcela), 37, false);
        pf.PEscreve(valorColuna(p.ValorParcela), 49, false);
        pf.PEscreve(data(p.Vencimento), 65, false);
        pf.PEscreve(p.Sacado.left(40), 77, true);
    }
}

void blocoItens(impressao::TPrintFast &pf, const std::vector<ItemImpresso> &itens)
{
    pf.PEscreve(QStringLiteral(" | Qtd. "), 0, false);
    pf.PEscreve(QStringLiteral(" | Familia.                                  |"), 8, false);
    pf.PEscreve(QStringLiteral(" Cod. Produto |"), 52, false);
    pf.PEscreve(QStringLiteral(" Preco Produto |"), 68, false);
    pf.PEscreve(QStringLiteral("  Preco Vendido  |"), 81, true);
    linha(pf, regua(pf));
    for (const ItemImpresso &i : itens) {
        pf.PEscreve(QStringLiteral(" | ") + mascara("##,##0.00", i.Quantidade), 0, false);
        pf.PEscreve(QStringLiteral("| ") + i.CodFamilia + QStringLiteral(" - ") + i.DescrFamilia, 9, false);
        pf.PEscreve(QStringLiteral(" | ") + i.CodProd, 52, false);
        pf.PEscreve(QStringLiteral("  | ") + valorColuna(i.PrecoProduto), 66, false);
        pf.PEscreve(QStringLiteral(" | ") + valorColuna(i.PrecoUnit) + QStringLiteral("  |"), 82, true);
    }
}

void blocoRodape(impressao::TPrintFast &pf, const PedidoImpresso &p)
{
    const QString tr = QStringLiteral(" - ");
    pf.PEscreve(QStringLiteral("N.Venda: "), 0, false);
    pf.PEscreve(p.CodPedido, 14, false);
    pf.PEscreve(QStringLiteral("Data Entrega: "), 40, false);
    pf.PEscreve(data(p.DataEntrega), 50, true);
    pf.PEscreve(QStringLiteral("Cliente: "), 0, false);
    pf.PEscreve(p.CodCliente + tr + p.NomeCliente, 14, true);
    pf.PEscreve(QStringLiteral("Filial: "), 0, false);
    pf.PEscreve(p.CodEmpresa + tr + p.NomeEmpresa.left(30), 14, false);
    pf.PEscreve(QStringLiteral("Vendedor: "), 40, false);
    pf.PEscreve(p.CodVendedor + tr + p.NomeVendedor.left(30), 50, true);
    pf.PEscreve(QStringLiteral("Total Pedido: "), 0, false);
    pf.PEscreve(mascara("###,###,##0.00", p.TotalPedido), 14, false);
    pf.PEscreve(QStringLiteral("Valor Pago: ") + valorMoeda(p.ValorPago), 40, true);
    linha(pf);
    pf.PEscreve(QStringLiteral("Filial: "), 0, false);
    pf.PEscreve(p.CodEmpresa + tr + p.NomeEmpresa, 14, true);
    pf.PEscreve(QStringLiteral("Endereco: "), 0, false);
    pf.PEscreve(p.CodEmpresa + tr + p.EnderecoFilial, 14, true);
    pf.PEscreve(QStringLiteral("Fone: "), 0, false);
    pf.PEscreve(p.TelefoneFilial, 14, true);
}

} // namespace

void PEscrevePedidosTexto(impressao::TPrintFast &pf, const std::vector<PedidoCompleto> &pedidos,
                          bool comReceitas)
{
    pf.PageWidth = kLarguraImpressao;
    linha(pf, QStringLiteral("Venda"));
    linha(pf, regua(pf));
    linha(pf);
    for (const PedidoCompleto &c : pedidos) {
        const PedidoImpresso &p = c.pedido;
        blocoPedido(pf, p);
        linha(pf);
        if (comReceitas)
            linha(pf, regua(pf));
        blocoParcelas(pf, c.parcelas);
        if (comReceitas)
            linha(pf, regua(pf));
        linha(pf);
        linha(pf, QStringLiteral("Total Pedido: ") + mascara("###,###,##0.00", p.TotalPedido));
        linha(pf, QStringLiteral("Valor Pago:   ") + valorMoeda(p.ValorPago));
        linha(pf, regua(pf));
        blocoItens(pf, c.itens);
        linha(pf, regua(pf));
        linha(pf);
        linha(pf, QStringLiteral("Observacao: ") + p.Observacao1);
        linha(pf);
        if (comReceitas)
            PEscreveReceitasTexto(pf, c.receitas);
        linha(pf, regua(pf));
        blocoRodape(pf, p);
        linha(pf, regua(pf, QLatin1Char('=')));
    }
}

namespace {

// Draws in inches from the page's top-left edge, as the report designs give their positions.
class Pintor
{
public:
    Pintor(QPagedPaintDevice &d, QPageSize::PageSizeId papel) : m_d(d)
    {
        d.setPageLayout(QPageLayout(QPageSize(papel), QPageLayout::Portrait, QMarginsF(), QPageLayout::Inch));
    }
    bool inicia() { return m_p.begin(&m_d); }
    void termina() { m_p.end(); }
    void novaPagina() { m_d.newPage(); }
    double pol(double v) const { return v * m_d.logicalDpiX(); }
    void fonte(double pontos, bool negrito = false)
    {
        QFont f(QStringLiteral("Arial"));
        f.setPointSizeF(pontos);
        f.setBold(negrito);
        m_p.setFont(f);
    }
    // Text with its top at (x, y) in a box of the given width (0: to the page's right edge).
    void texto(double x, double y, const QString &t, double largura = 0, int alinhamento = Qt::AlignLeft,
               double altura = 0)
    {
        const double w = largura > 0 ? largura : 8.5 - x;
        const int quebra = altura > 0 ? Qt::TextWordWrap : Qt::TextSingleLine;
        // A line given its width ends there (cut with an ellipsis) instead of running over what follows.
        const QString linha =
            largura > 0 && altura <= 0
                ? QFontMetricsF(m_p.font(), m_p.device()).elidedText(t, Qt::ElideRight, pol(w))
                : t;
        m_p.drawText(QRectF(pol(x), pol(y), pol(w), pol(altura > 0 ? altura : 0.3)),
                     alinhamento | Qt::AlignTop | quebra, linha);
    }
    void textoAte(double fim, double y, const QString &t) { texto(0, y, t, fim, Qt::AlignRight); }
    void centro(double x, double largura, double y, const QString &t)
    {
        texto(x, y, t, largura, Qt::AlignHCenter);
    }
    void linha(double x1, double y1, double x2, double y2)
    {
        m_p.drawLine(QPointF(pol(x1), pol(y1)), QPointF(pol(x2), pol(y2)));
    }
    void caixa(double x, double y, double l, double a)
    {
        m_p.drawRect(QRectF(pol(x), pol(y), pol(l), pol(a)));
    }
    void faixa(double x, double y, double l, double a)
    {
        m_p.fillRect(QRectF(pol(x), pol(y), pol(l), pol(a)), QColor(192, 192, 192));
    }
    void imagem(double x, double y, double l, double a, const QImage &img)
    {
        m_p.drawImage(QRectF(pol(x), pol(y), pol(l), pol(a)), img);
    }

private:
    QPagedPaintDevice &m_d;
    QPainter m_p;
};

QString medidaGrafica(const Decimal &v, bool eixoInteiro)
{
    if (v == kBranco)
        return {};
    return eixoInteiro ? mascara("##0", v) : mascara("##,##0.00", v);
}

// The lens table of a prescription band (heading strip, row labels, two lines per group).
void tabelaLentes(Pintor &p, double topo, const ReceitaImpressa &r, bool pedido)
{
    struct Coluna
    {
        const char *titulo;
        double x, largura;
    };
    static const Coluna colunas[] = {
        {"Esférico", 1.64, 0.87}, {"Cilíndrico", 2.60, 0.85}, {"Eixo", 3.54, 0.70},     {"DP", 4.32, 0.80},
        {"AP", 5.17, 0.80},       {"Prisma", 6.08, 0.71},     {"Lente Eq.", 6.89, 0.78}};
    const double t = topo + 1.08;
    p.faixa(0.36, t, 7.71 - 0.36, 0.27);
    p.fonte(12);
    for (const Coluna &c : colunas) {
        p.centro(c.x, c.largura, t + 0.03, QString::fromUtf8(c.titulo));
        p.linha(c.x - 0.03, t, c.x - 0.03, t + 0.27);
    }
    // The row labels' frame stops where the groups' frame begins, so no line crosses a label.
    p.caixa(0.36, topo + 1.35, 0.81 - 0.36, 3.01 - 1.35);
    p.caixa(0.81, topo + 1.35, 7.71 - 0.81, 3.01 - 1.35);
    p.linha(1.61, topo + 1.35, 1.61, topo + 3.01);
    p.fonte(10);
    p.texto(0.40, topo + 1.72, QStringLiteral("Longe"));
    p.texto(0.40, topo + 2.51, QStringLiteral("Perto"));
    static const double linhas[4][2] = {{1.41, 1.63}, {1.83, 2.04}, {2.24, 2.43}, {2.63, 2.84}};
    for (int i = 0; i < 4; ++i) {
        const GrupoImpresso &g = r.grupos[std::size_t(i)];
        const double yProd = topo + linhas[i][0], yMed = topo + linhas[i][1];
        if (i > 0)
            p.linha(0.81, yProd - 0.03, 7.71, yProd - 0.03);
        p.linha(0.81, yMed - 0.02, 7.71, yMed - 0.02);
        // Column separators on the measure line only: the product text runs across the columns.
        const double yFim = i < 3 ? topo + linhas[i + 1][0] - 0.03 : topo + 3.01;
        for (const Coluna &c : colunas)
            if (c.x > 1.7)
                p.linha(c.x - 0.03, yMed - 0.02, c.x - 0.03, yFim);
        p.fonte(10);
        p.centro(0.83, 1.57 - 0.83, yProd, QStringLiteral("Produto"));
        p.centro(0.83, 1.57 - 0.83, yMed, i % 2 == 0 ? QStringLiteral("OD") : QStringLiteral("OE"));
        p.fonte(8);
        p.texto(1.69, yProd + 0.02, g.produto, 6.0);
        const Decimal medidas[6] = {g.esferico, g.cilindrico, g.eixo, g.dp, g.ap, g.prisma};
        for (int m = 0; m < 6; ++m) {
            p.fonte(pedido && m == 5 ? 10 : 8);
            p.centro(colunas[m].x, colunas[m].largura, yMed + 0.02,
                     medidaGrafica(medidas[m], pedido && m == 2));
        }
        // No balance text for a group without lens.
        if (g.temProduto()) {
            p.fonte(8);
            const QString eq = pedido
                                   ? (g.lenteEquilibrio == 1 ? QStringLiteral("Sim") : QStringLiteral("Não"))
                                   : (g.lenteEquilibrio == 1 ? QStringLiteral("SIM") : QStringLiteral("NÃO"));
            p.centro(colunas[6].x, colunas[6].largura, yMed + 0.02, eq);
        }
    }
}

constexpr double kBandaReceita = 3.84, kBandaReceitaPedido = 3.61;

void bandaReceita(Pintor &p, double topo, const ReceitaImpressa &r)
{
    const QString tr = QStringLiteral(" - ");
    const auto rotulo = [&](double x, double y, const char *t) {
        p.fonte(9, true);
        p.texto(x, topo + y, QString::fromUtf8(t));
    };
    const auto valor = [&](double x, double y, const QString &t, double largura = 0) {
        p.fonte(10);
        p.texto(x, topo + y, t, largura);
    };
    rotulo(0.36, 0.07, "Nro. Venda:");
    valor(1.83, 0.07, r.CodPedido);
    rotulo(2.75, 0.07, "Nro. Receita: ");
    valor(3.60, 0.07, r.NumReceita ? QString::number(r.NumReceita) : QString());
    rotulo(4.90, 0.07, "Filial:");
    valor(5.29, 0.07, r.CodEmpresa + tr + r.NomeEmpresa, 8.1 - 5.29);
    rotulo(0.36, 0.27, "Vendedor:");
    valor(1.83, 0.27, r.CodVendedor + tr + r.NomeVendedor);
    rotulo(0.36, 0.47, "Data Programada Lab:");
    valor(1.83, 0.47, data(r.DataProgLaboratorio));
    rotulo(0.36, 0.65, "Cliente (Paciente):");
    valor(1.54, 0.65, r.CodCliente + QLatin1Char(' ') + r.NomePaciente);
    rotulo(0.36, 0.84, "Médico:");
    valor(1.53, 0.84, r.CodMedico + QLatin1Char(' ') + r.NomeMedico, 4.87 - 1.53);
    rotulo(4.92, 0.84, "Data da receita:");
    valor(6.02, 0.84, data(r.DataReceita));
    tabelaLentes(p, topo, r, false);
    p.fonte(10, true);
    p.texto(0.29, topo + 3.09, QStringLiteral("Tratamento:"));
    p.texto(6.13, topo + 3.09, QStringLiteral("Cor:"));
    p.texto(0.29, topo + 3.39, QStringLiteral("Observação:"));
    p.fonte(8);
    p.texto(1.19, topo + 3.11, r.Tratamento, 4.76, Qt::AlignLeft, 0.28);
    p.texto(6.44, topo + 3.11, r.Cor, 1.70, Qt::AlignLeft, 0.28);
    p.texto(1.18, topo + 3.41, r.Observacao, 6.73, Qt::AlignLeft, 0.30);
    p.linha(0.31, topo + 3.75, 0.31 + 7.72, topo + 3.75);
}

void bandaReceitaPedido(Pintor &p, double topo, const ReceitaImpressa &r)
{
    const QString tr = QStringLiteral(" - ");
    const auto rotulo = [&](double fim, double y, const char *t) {
        p.fonte(9, true);
        p.textoAte(fim, topo + y, QString::fromUtf8(t));
    };
    const auto valor = [&](double x, double y, const QString &t, double largura = 0) {
        p.fonte(8);
        p.texto(x, topo + y + 0.01, t, largura);
    };
    rotulo(1.66, 0.05, "Nro. Venda:");
    valor(1.73, 0.05, r.CodPedido);
    if (r.NumReceita != 0) {
        p.fonte(9, true);
        p.texto(2.72, topo + 0.05, QStringLiteral("Nro. Receita: "));
        valor(3.59, 0.05, QString::number(r.NumReceita));
    }
    rotulo(6.30, 0.05, "Filial: ");
    valor(6.31, 0.05, r.CodEmpresa + tr + r.NomeEmpresa);
    rotulo(1.66, 0.22, "Vendedor:");
    valor(1.73, 0.22, r.CodVendedor + tr + r.NomeVendedor);
    rotulo(1.66, 0.40, "Data Programada Lab:");
    valor(1.73, 0.40, data(r.DataProgLaboratorio));
    rotulo(1.66, 0.56, "Status da Receita:");
    valor(1.73, 0.56, r.StatusReceita);
    rotulo(6.30, 0.56, "Receita Cancelada: ");
    valor(6.32, 0.56, r.Cancelada ? QStringLiteral("Sim") : QStringLiteral("Não"));
    rotulo(1.66, 0.74, "Cliente (Paciente):");
    valor(1.73, 0.74, r.CodCliente + tr + r.NomePaciente);
    rotulo(1.66, 0.92, "Médico:");
    valor(1.73, 0.92, r.CodMedico + tr + r.NomeMedico, 5.15 - 1.73);
    rotulo(6.30, 0.92, "Data da receita: ");
    valor(6.31, 0.92, data(r.DataReceita));
    tabelaLentes(p, topo - 0.02, r, true);
    rotulo(1.11, 3.03, "Tratamento:");
    p.fonte(9, true);
    p.texto(5.81, topo + 3.03, QStringLiteral("Cor:"));
    rotulo(1.12, 3.26, "Observacao:");
    p.fonte(8);
    p.texto(1.16, topo + 3.04, r.Tratamento, 4.54, Qt::AlignLeft, 0.22);
    p.texto(6.16, topo + 3.04, r.Cor, 1.76, Qt::AlignLeft, 0.22);
    p.texto(1.16, topo + 3.27, r.Observacao, 6.29, Qt::AlignLeft, 0.30);
}

// Bands placed down a region of the page, a new page when the next one does not fit.
class Paginador
{
public:
    Paginador(Pintor &p, double topo, double altura, double xPagina, double largPagina, double yPagina,
              double fontePagina)
        : m_p(p), m_topo(topo), m_fim(topo + altura), m_xPag(xPagina), m_wPag(largPagina), m_yPag(yPagina),
          m_fontePag(fontePagina)
    {
        numera();
    }
    // The top of a band of the given height.
    double banda(double altura)
    {
        if (m_y + altura > m_fim + 1e-9 && m_y > m_topo) {
            m_p.novaPagina();
            ++m_pagina;
            numera();
        }
        const double y = m_y;
        m_y += altura;
        return y;
    }

private:
    void numera()
    {
        m_y = m_topo;
        m_p.fonte(m_fontePag);
        m_p.texto(m_xPag, m_yPag, QStringLiteral("Página %1").arg(m_pagina), m_wPag, Qt::AlignRight);
    }
    Pintor &m_p;
    double m_topo, m_fim, m_y = 0, m_xPag, m_wPag, m_yPag, m_fontePag;
    int m_pagina = 1;
};

// A boxed table of an order: the shaded band of its titles when it has rows, then a box a row.
template <typename Linha, typename Titulos, typename Celulas>
void tabelaPedido(Pintor &p, Paginador &pag, double largura, double alturaTitulos,
                  const std::vector<Linha> &linhas, Titulos titulos, Celulas celulas)
{
    if (!linhas.empty()) {
        const double y = pag.banda(alturaTitulos);
        p.faixa(0.34, y, largura, alturaTitulos);
        p.fonte(10, true);
        titulos(y);
    }
    for (const Linha &l : linhas) {
        const double y = pag.banda(0.20);
        p.caixa(0.34, y, largura, 0.20);
        p.fonte(8);
        celulas(l, y);
    }
}

} // namespace

void PDesenhaReceitas(QPagedPaintDevice &dispositivo, const std::vector<ReceitaImpressa> &receitas)
{
    Pintor p(dispositivo, QPageSize::Letter);
    if (!p.inicia())
        throw shell::ErroNegocio(QStringLiteral("Não foi possível iniciar a impressão."));
    Paginador pag(p, 0.5, 10.4, 5.64, 2.3, 0.27, 9);
    const double titulo = pag.banda(0.3);
    p.fonte(16);
    p.texto(0.36, titulo - 0.05, QStringLiteral("Receita(s)"));
    p.linha(0.31, titulo + 0.26, 0.31 + 7.92, titulo + 0.26);
    for (const ReceitaImpressa &r : receitas)
        bandaReceita(p, pag.banda(kBandaReceita), r);
    p.termina();
}

void PDesenhaPedidos(QPagedPaintDevice &dispositivo, const std::vector<PedidoCompleto> &pedidos,
                     const QByteArray &rodape)
{
    Pintor p(dispositivo, QPageSize::A4);
    if (!p.inicia())
        throw shell::ErroNegocio(QStringLiteral("Não foi possível iniciar a impressão."));
    const QImage figura = rodape.isEmpty() ? QImage() : QImage::fromData(rodape);
    Paginador pag(p, 0.2, 11.48, 5.30, 2.2, 0.10, 10);
    const QString tr = QStringLiteral(" - ");
    const auto rotulo = [&](double fim, double y, const char *t) {
        p.fonte(10, true);
        p.textoAte(fim, y, QString::fromUtf8(t));
    };
    const auto valor = [&](double x, double y, const QString &t, double largura = 0) {
        p.fonte(8);
        p.texto(x, y + 0.02, t, largura);
    };
    for (const PedidoCompleto &c : pedidos) {
        const PedidoImpresso &d = c.pedido;
        double y = pag.banda(2.20);
        p.fonte(18);
        p.texto(0.34, y + 0.04, QStringLiteral("Venda"));
        const struct
        {
            const char *rotulo;
            double topo;
            QString valor;
        } esquerda[] = {{"Nro. Venda:", 0.39, d.CodPedido},
                        {"Vendedor:", 0.59, d.CodVendedor + tr + d.NomeVendedor},
                        {"Status do Pedido:", 0.77, d.DescStatusPedido},
                        {"Cliente:", 0.94, d.CodCliente + tr + d.NomeCliente},
                        {"CPF/CNPJ:", 1.14, d.CgcCpfCliente},
                        {"Endereço:", 1.34, d.EnderecoCliente},
                        {"CEP:", 1.54, d.CepCliente},
                        {"Cidade:", 1.74, d.CidadeCliente},
                        {"Data Compra:", 1.94, data(d.DataPedido)}},
          direita[] = {{"Filial:", 0.39, d.CodEmpresa + tr + d.NomeEmpresa},
                       {"Status Ped.:", 0.60, d.DescStatusPedido},
                       {"Dt. Nascimento:", 0.94, data(d.DtNascimentoCliente)},
                       {"Celular:", 1.14, d.CelularCliente},
                       {"Bairro:", 1.54, d.BairroCliente},
                       {"Estado:", 1.74, d.EstadoCliente},
                       {"Data Entrega:", 1.94, data(d.DataEntregaReceita)}};
        for (const auto &e : esquerda) {
            rotulo(1.45, y + e.topo, e.rotulo);
            valor(1.53, y + e.topo, e.valor, e.topo > 1.9 ? 0.9 : 3.9);
        }
        p.fonte(10, true);
        p.texto(2.45, y + 1.94, QStringLiteral("Data Prev. Entrega:"));
        valor(3.82, y + 1.94, data(d.DataPrevistaEntrega));
        for (const auto &e : direita) {
            rotulo(6.16, y + e.topo, e.rotulo);
            valor(6.22, y + e.topo, e.valor);
        }

        tabelaPedido(
            p, pag, 7.31, 0.19, c.parcelas,
            [&](double y) {
                p.texto(0.41, y + 0.01, QStringLiteral("Forma de Pagamento"));
                p.textoAte(3.18, y + 0.01, QStringLiteral("Nº Parc."));
                p.textoAte(3.87, y + 0.01, QStringLiteral("Vlr. Parc."));
                p.textoAte(4.57, y + 0.01, QStringLiteral("Venc."));
                p.texto(4.65, y + 0.01, QStringLiteral("Emitente"));
            },
            [&](const ParcelaPedido &pc, double y) {
                p.texto(0.37, y + 0.03, pc.FormaPagamento, 2.06);
                p.centro(2.58, 3.16 - 2.58, y + 0.03, QString::number(pc.NumeroParcela));
                p.textoAte(3.85, y + 0.03, mascara("###,###,##0.00", pc.ValorParcela));
                p.textoAte(4.57, y + 0.03, data(pc.Vencimento));
                p.texto(4.66, y + 0.03, pc.Sacado, 2.96);
            });
        y = pag.banda(0.39);
        rotulo(1.30, y + 0.01, "Total Pedido:");
        valor(1.38, y + 0.01, mascara("###,###,##0.00", d.TotalPedido));
        rotulo(1.30, y + 0.19, "Valor Pago:");
        valor(1.38, y + 0.19, valorMoeda(d.ValorPago));

        tabelaPedido(
            p, pag, 5.72, 0.21, c.itens,
            [&](double y) {
                p.texto(0.37, y + 0.02, QStringLiteral("Qtd."));
                p.texto(1.39, y + 0.02, QStringLiteral("Família"));
                p.texto(2.86, y + 0.02, QStringLiteral("Cód. Produto"));
                p.texto(3.88, y + 0.02, QStringLiteral("Preço Produto"));
                p.texto(5.01, y + 0.02, QStringLiteral("Preço Vendido"));
            },
            [&](const ItemImpresso &i, double y) {
                p.centro(0.37, 0.30, y + 0.03, mascara("###,##0.00", i.Quantidade));
                p.texto(0.72, y + 0.03, i.CodFamilia + tr + i.DescrFamilia, 2.0);
                p.texto(2.83, y + 0.03, i.CodProd);
                p.textoAte(4.84, y + 0.03, mascara("###,###,##0.00", i.PrecoProduto));
                p.textoAte(6.02, y + 0.03, mascara("###,###,##0.00", i.PrecoUnit));
            });
        y = pag.banda(0.20);
        p.fonte(10, true);
        p.texto(0.45, y + 0.02, QStringLiteral("Observacao:"));
        p.fonte(9);
        p.texto(1.38, y + 0.03, d.Observacao1);

        for (const ReceitaImpressa &r : c.receitas)
            bandaReceitaPedido(p, pag.banda(kBandaReceitaPedido), r);

        y = pag.banda(1.87);
        rotulo(1.30, y + 0.01, "Total Pedido:");
        valor(1.38, y + 0.01, mascara("###,###,##0.00", d.TotalPedido));
        rotulo(1.30, y + 0.18, "Valor Pago:");
        valor(1.38, y + 0.18, valorMoeda(d.ValorPago));
        rotulo(1.30, y + 0.34, "Nro. Venda:");
        valor(1.38, y + 0.34, d.CodPedido);
        rotulo(6.30, y + 0.34, "Data Prev. Entrega: ");
        valor(6.31, y + 0.34, data(d.DataPrevistaEntrega));
        rotulo(1.30, y + 0.52, "Cliente:");
        valor(1.38, y + 0.52, d.CodCliente + tr + d.NomeCliente);
        rotulo(1.30, y + 0.69, "Filial:");
        valor(1.38, y + 0.69, d.CodEmpresa + tr + d.NomeEmpresa, 4.0);
        rotulo(6.30, y + 0.69, "Vendedor: ");
        valor(6.31, y + 0.69, d.CodVendedor + tr + d.NomeVendedor);
        rotulo(1.30, y + 0.86, "Total do Pedido:");
        valor(1.38, y + 0.86, mascara("###,###,##0.00", d.TotalPedido));
        rotulo(6.30, y + 0.86, "Valor Pago: ");
        valor(6.31, y + 0.86, valorMoeda(d.ValorPago));
        p.caixa(0.34, y + 1.06, 7.81 - 0.34, 1.84 - 1.06);
        if (!figura.isNull())
            p.imagem(0.39, y + 1.10, 1.46, 0.70, figura);
        rotulo(3.62, y + 1.15, "Filial: ");
        valor(3.70, y + 1.15, d.CodEmpresa + tr + d.NomeEmpresa);
        rotulo(3.62, y + 1.35, "Endereço:");
        valor(3.70, y + 1.35, d.EnderecoFilial);
        rotulo(3.62, y + 1.55, "Fone:");
        valor(3.70, y + 1.55, d.TelefoneFilial);
    }
    p.termina();
}

namespace {

QString nomeDe(db::Conexao &conexao, const shell::PesquisaCampo &pesquisa, const QString &codigo)
{
    return shell::nomePorCodigo(conexao, pesquisa, codigo).trimmed();
}

GrupoImpresso grupoImpresso(const GrupoLente &g)
{
    GrupoImpresso r;
    r.produto = g.temProduto() ? g.produto : QString();
    r.lenteEquilibrio = g.lenteEquilibrio;
    r.esferico = g.esferico;
    r.cilindrico = g.cilindrico;
    r.eixo = g.eixo;
    r.dp = g.dp;
    r.ap = g.ap;
    r.prisma = g.prisma;
    r.adicao = g.adicao;
    return r;
}

} // namespace

ReceitaImpressa FReceitaImpressa(db::Conexao &conexao, const TReceita &receita)
{
    ReceitaImpressa r;
    r.Codigo = receita.Codigo;
    r.CodPedido = receita.CodPedido;
    r.TipoPedido = receita.TipoPedido;
    r.CodEmpresa = receita.CodEmpresa;
    // A prescription typed in this session may not carry its branch's name yet.
    r.NomeEmpresa = receita.NomeEmpresa.trimmed().isEmpty()
                        ? nomeDe(conexao, shell::pesquisaFiliais(), receita.CodEmpresa)
                        : receita.NomeEmpresa.trimmed();
    r.CodVendedor = receita.CodVendedor;
    r.NomeVendedor = receita.NomeVendedor;
    r.NumReceita = receita.NumReceita;
    r.DataReceita = receita.DataReceita;
    r.DataProgLaboratorio = receita.DataProgLaboratorio;
    r.CodStatusReceita = receita.CodStatusReceita;
    r.StatusReceita = receita.StatusReceita;
    r.Cancelada = receita.Cancelada;
    r.CodCliente = receita.CodCliente;
    r.CodMedico = receita.CodMedico;
    r.NomePaciente = nomeDe(conexao, shell::pesquisaClientes(), receita.CodCliente);
    r.NomeMedico = nomeDe(conexao, pesquisaMedicos(), receita.CodMedico);
    r.Tratamento = receita.Tratamento;
    r.Cor = receita.Cor;
    r.Observacao = receita.Observacao;
    for (std::size_t i = 0; i < kGrupos.size(); ++i)
        r.grupos[i] = grupoImpresso(receita.Itens.grupo(kGrupos[i]));
    return r;
}

std::vector<ReceitaImpressa> FReceitasImpressas(db::Conexao &conexao, const std::vector<ReceitaPtr> &receitas)
{
    std::vector<ReceitaImpressa> r;
    for (const ReceitaPtr &p : receitas)
        r.push_back(FReceitaImpressa(conexao, *p));
    return r;
}

std::vector<ReceitaPtr> FReceitasMarcadas(const TColReceitas &lista, const std::vector<MarcaReceita> &marcas,
                                          bool duasCopias)
{
    std::vector<ReceitaPtr> escolhidas;
    const bool algumaMarcada =
        std::any_of(marcas.begin(), marcas.end(), [](const MarcaReceita &m) { return m.marcada; });
    if (algumaMarcada) {
        for (const MarcaReceita &m : marcas)
            if (m.marcada)
                if (ReceitaPtr r = lista.FLocaliza(m.CodReceita, m.CodEmpresa))
                    escolhidas.push_back(r);
    } else {
        escolhidas = lista.itens();
    }
    if (!duasCopias)
        return escolhidas;
    std::vector<ReceitaPtr> r;
    for (const ReceitaPtr &p : escolhidas)
        r.insert(r.end(), {p, p});
    return r;
}

std::vector<ReceitaPtr> FReceitasPedidosMarcados(db::Conexao &conexao, const TColReceitas &lista,
                                                 const std::vector<MarcaReceita> &marcas,
                                                 const QString &codPedido, const QString &codEmpresa)
{
    const bool algumaMarcada =
        std::any_of(marcas.begin(), marcas.end(), [](const MarcaReceita &m) { return m.marcada; });
    if (!algumaMarcada || codPedido.trimmed().isEmpty())
        return lista.itens();
    std::vector<ReceitaPtr> r;
    QString anterior;
    bool primeira = true;
    for (const MarcaReceita &m : marcas) {
        if (!m.marcada)
            continue;
        if (!primeira && m.NroVenda == anterior)
            continue;
        primeira = false;
        anterior = m.NroVenda;
        for (const db::Linha &l : conexao.consultar(
                 // The lens record points at its header; the list knows the header's code.
                 QStringLiteral(
                     "SELECT CAB.CODIGO, CAB.CODEMPRESA FROM CAB_RECEITAOFTALMOLOGICA CAB JOIN "
                     "RECEITAOFTALMOLOGICA REC ON REC.CODCABRECEITAOFT = CAB.CODIGO AND REC.CODEMPRESA = "
                     "CAB.CODEMPRESA WHERE CAB.CODEMPRESA = :E AND CAB.CODPEDIDO = :P AND "
                     "CAB.TIPOPEDIDO = '55' ORDER BY CAB.CODIGO"),
                 {{QStringLiteral("E"), codEmpresa}, {QStringLiteral("P"), m.NroVenda}}))
            if (ReceitaPtr rec =
                    lista.FLocaliza(l.texto(u"CODIGO").trimmed(), l.texto(u"CODEMPRESA").trimmed()))
                r.push_back(rec);
    }
    return r;
}

QByteArray FImagemRodapePedido(const shell::Sessao &sessao)
{
    const QString pasta = sessao.DiretorioExecutavel;
    const platform::ArquivoIni ini(QDir(pasta).filePath(QStringLiteral("Corvane.ini")));
    const QString nome = ini.valor(QStringLiteral("Receitas"), QStringLiteral("ImagemRodapePedido"));
    if (nome.isEmpty())
        return {};
    QFile f(QFileInfo(nome).isAbsolute() ? nome : QDir(pasta).filePath(nome));
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

} // namespace receitas

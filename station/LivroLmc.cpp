#include "LivroLmc.h"
#include "products/Produto.h"

#include "shell/nucleo/Mensagens.h"
#include "shell/nucleo/MensagensComuns.h"
#include "shell/texto/Funcoes.h"
#include "station/RecusaPosto.h"

#include <map>
#include <tuple>

namespace posto {

const char *const kMsgLmcSemDados = "Não há registro de dados para este relatório !";
const QString kMsgLmcProdutoInexiste = shell::kMsgProdutoNaoCadastradoEspaco;
const char *const kMsgLmcSoCombustivel = "O relatório é só para produtos do grupo de combustíveis !";
const char *const kMsgLmcFolhaInicial = "O folha inicial não pode ser menor ou igual a zero.";

namespace {

QString u8(const char *t)
{
    return QString::fromUtf8(t);
}

std::vector<ProdutoLmc> produtosDe(const std::vector<produtos::CodigoDescricao> &lidos)
{
    std::vector<ProdutoLmc> lista;
    for (const produtos::CodigoDescricao &p : lidos)
        lista.push_back({p.codProd, p.descricao});
    return lista;
}

// The last measurement of a tank in a range of days (latest day, then latest time).
std::optional<Decimal> medicao(db::Comando &c, const QString &empresa, const QString &tanque, const QDate &de,
                               const QDate &ate)
{
    c.bind(u"PEMPRESA", empresa).bind(u"PTANQUE", tanque).bind(u"PDE", de).bind(u"PATE", ate);
    const db::Resultado r = c.executar();
    if (r.vazio())
        return std::nullopt;
    return r.primeira().decimal(u"LTMEDICAO");
}

// The nozzle closings of the branch for the product, joined by branch to their nozzles and tanks.
const char *const kFromFechamentos =
    " FROM FECHAMI I JOIN BOMBAS B ON B.CODEMPRESA = I.CODEMPRESA AND B.CODBICO = I.CODBICO "
    "JOIN TANQUES T ON T.CODEMPRESA = B.CODEMPRESA AND T.CODTANQUE = B.CODTANQUE ";

QString litros(const Decimal &d)
{
    return shell::FFormataNumero(QStringLiteral("######0.000"), d);
}
QString valor(const Decimal &d)
{
    return shell::FFormataNumero(QStringLiteral("#######0.00"), d);
}
QString br(int n)
{
    return QString(n, QLatin1Char(' '));
}
QString tracos(int n)
{
    return QString(n, QLatin1Char('-'));
}

// A line of "-" with "." at the columns given; with `barra` "|" at column 0 and a blank at 1, with
// `barraFinal` "|" at column 130.
QString regua(std::initializer_list<int> pontos, bool barra = false, bool barraFinal = false)
{
    QString l = tracos(kLarguraLinhaLmc);
    if (barra) {
        l[0] = QLatin1Char('|');
        l[1] = QLatin1Char(' ');
    }
    for (int p : pontos)
        l[p] = QLatin1Char('.');
    if (barraFinal)
        l[kLarguraLinhaLmc - 1] = QLatin1Char('|');
    return l;
}
void poe(QString &linha, int coluna, const QString &texto)
{
    linha.replace(coluna, texto.size(), texto);
}

QString grade(const QString &codGrade)
{
    return codGrade.left(2) + QLatin1Char('/') + codGrade.mid(2, 2);
}

} // namespace

Decimal DiaLmc::valorTotalVendas() const
{
    Decimal soma;
    for (const VendaBicoLmc &v : vendas)
        soma += v.total;
    return shell::FTruncaDecimais(2, soma);
}

std::vector<ProdutoLmc> FProdutosLmc(db::Conexao &conexao, const QString &codProd, const QString &grupo)
{
    if (!codProd.trimmed().isEmpty()) {
        if (const auto p = produtos::FLeProduto(conexao, shell::FZeroEsquerda(codProd, 6)))
            return {{p->codProd, p->descricao}};
        return {};
    }
    return produtosDe(produtos::FProdutosDoGrupo(conexao, grupo));
}

ConferenciaProdutoLmc FConfereProdutoLmc(db::Conexao &conexao, const QString &codigo)
{
    ConferenciaProdutoLmc c;
    c.codProd = shell::FZeroEsquerda(codigo, 6);
    const std::optional<produtos::Produto> p = produtos::FLeProduto(conexao, c.codProd);
    if (!p)
        recusaInformacao(c, kMsgLmcProdutoInexiste, QStringLiteral("CodProd"));
    else if (p->codGrupo != QLatin1String(kGrupoCombustivelLmc))
        recusaInformacao(c, u8(kMsgLmcSoCombustivel), QStringLiteral("CodProd"));
    else
        c.descricao = p->descricao;
    c.limpaCampo = c.recusada();
    return c;
}

shell::Recusa FConfereFolhaInicialLmc(int folha)
{
    if (folha > 0)
        return {};
    return shell::Recusa::de(u8(kMsgLmcFolhaInicial), QStringLiteral("FolhaInicial"))
        .comTitulo(QStringLiteral("Aviso"));
}

QString FSqlFechamentosDiaLmc()
{
    return QStringLiteral("SELECT B.CODTANQUE, I.CODBICO, I.INICIAL, I.FINAL, I.AFERICAO, I.SAIDA, "
                          "I.PRECOBOMBA, I.VLRDESC") +
           u8(kFromFechamentos) +
           QStringLiteral(
               "LEFT JOIN FECHAMC C ON C.CODEMPRESA = I.CODEMPRESA AND C.DTENCERRA = I.DTENCERRA "
               "AND C.CODTURNO = I.CODTURNO WHERE I.CODEMPRESA = :PEMPRESA AND I.DTENCERRA = :PDIA "
               "AND T.CODPROD = :PCODPROD ORDER BY B.CODTANQUE, I.CODBICO, C.NUMORD, I.CODTURNO");
}

QString FSqlValorMesLmc()
{
    return QStringLiteral("SELECT SUM(I.SAIDA * I.PRECOBOMBA) AS VALOR") + u8(kFromFechamentos) +
           QStringLiteral("WHERE I.CODEMPRESA = :PEMPRESA AND I.DTENCERRA BETWEEN :PINICIO AND :PFIM AND "
                          "T.CODPROD = :PCODPROD AND (I.SAIDA > 0 OR I.AFERICAO > 0)");
}

std::optional<DiaLmc> FCarregaDiaLmc(db::Conexao &conexao, const OpcoesLmc &opcoes, const ProdutoLmc &produto,
                                     const PararLmc &parar)
{
    const auto parou = [&] { return parar && parar(); };
    const QString &empresa = opcoes.codEmpresa;
    DiaLmc dia;
    dia.produto = produto;
    dia.dia = opcoes.dia;

    // Only the branch's tanks: another branch's tank of the same fuel is not in this book.
    const db::Resultado tanques = conexao.consultar(
        QStringLiteral("SELECT CODTANQUE, ATIVO FROM TANQUES WHERE CODEMPRESA = :PEMPRESA AND CODPROD = "
                       ":PCODPROD ORDER BY CODTANQUE"),
        {{QStringLiteral("PEMPRESA"), empresa}, {QStringLiteral("PCODPROD"), produto.codProd}});
    db::Comando ultima = conexao.preparar(QStringLiteral(
        "SELECT FIRST 1 LTMEDICAO FROM MEDFISICA WHERE CODEMPRESA = :PEMPRESA AND CODTANQUE = "
        ":PTANQUE AND DTMEDICAO BETWEEN :PDE AND :PATE ORDER BY DTMEDICAO DESC, HRMEDICAO DESC"));
    for (const db::Linha &t : tanques) {
        if (t.texto(u"ATIVO") == QLatin1String("N"))
            continue;
        TanqueLmc tanque;
        tanque.codTanque = t.texto(u"CODTANQUE");
        tanque.abertura =
            medicao(ultima, empresa, tanque.codTanque, QDate(1900, 1, 1), opcoes.dia.addDays(-1))
                .value_or(Decimal());
        const std::optional<Decimal> fechamento =
            medicao(ultima, empresa, tanque.codTanque, opcoes.dia, opcoes.dia);
        tanque.medidoNoDia = fechamento.has_value();
        tanque.fechamento = fechamento.value_or(Decimal());
        if (!tanque.medidoNoDia)
            dia.avisos.push_back({shell::TipoMensagem::Informacao,
                                  QStringLiteral("Atenção!\rNão foi encontrado a medição física do tanque ") +
                                      tanque.codTanque + QStringLiteral(" desta data."),
                                  QStringLiteral("Informação")});
        dia.aberturaTotal += tanque.abertura;
        dia.fechamentoTotal += tanque.fechamento;
        dia.tanques.push_back(tanque);
        if (parou())
            return std::nullopt;
    }

    const db::Resultado entradas = conexao.consultar(
        QStringLiteral(
            "SELECT C.NUMERONF, C.DT_ENTRADA, I.CODGRADE, I.QUANTIDADE FROM NFENTRC C "
            "JOIN NFENTRI I ON I.CODEMPRESA = C.CODEMPRESA AND I.CODFORNEC = C.CODFORNEC AND "
            "I.NUMERONF = C.NUMERONF JOIN CDOPERC O ON O.CODOPER = C.CODOPER "
            "WHERE C.CODEMPRESA = :PEMPRESA AND C.DT_ENTRADA = :PDIA AND I.CODPROD = :PCODPROD AND "
            "O.ATUALEST = 'S' ORDER BY C.NUMERONF, C.CODFORNEC, I.CODGRADE"),
        {{QStringLiteral("PEMPRESA"), empresa},
         {QStringLiteral("PDIA"), opcoes.dia},
         {QStringLiteral("PCODPROD"), produto.codProd}});
    for (const db::Linha &e : entradas) {
        dia.entradas.push_back(
            {e.texto(u"NUMERONF"), e.texto(u"CODGRADE"), e.data(u"DT_ENTRADA"), e.decimal(u"QUANTIDADE")});
        dia.recebido += dia.entradas.back().quantidade;
        if (parou())
            return std::nullopt;
    }

    // The day's closings in the order tank, nozzle, closing number: the first of a nozzle gives
    // its opening reading, the last its closing one.
    const db::Resultado fechamentos =
        conexao.consultar(FSqlFechamentosDiaLmc(), {{QStringLiteral("PEMPRESA"), empresa},
                                                    {QStringLiteral("PDIA"), opcoes.dia},
                                                    {QStringLiteral("PCODPROD"), produto.codProd}});
    std::map<std::tuple<QString, Decimal, Decimal, Decimal>, VendaBicoLmc> vendas;
    for (const db::Linha &f : fechamentos) {
        const QString codTanque = f.texto(u"CODTANQUE"), codBico = f.texto(u"CODBICO");
        const Decimal saida = f.decimal(u"SAIDA"), afericao = f.decimal(u"AFERICAO"),
                      preco = f.decimal(u"PRECOBOMBA"), desconto = f.decimal(u"VLRDESC");
        VendaBicoLmc &v = vendas[{codBico, saida, desconto, preco}];
        // Merged closings print their summed litres and discounts, so the line adds up to its total.
        v.codBico = codBico;
        v.litros += saida;
        v.preco = preco;
        v.desconto += desconto;
        v.total += saida * preco;
        if (saida > Decimal() || afericao > Decimal()) {
            if (dia.bicos.empty() || dia.bicos.back().codTanque != codTanque ||
                dia.bicos.back().codBico != codBico)
                dia.bicos.push_back({codTanque, codBico, f.decimal(u"INICIAL"), {}, {}, {}});
            BicoLmc &b = dia.bicos.back();
            b.fechamento = f.decimal(u"FINAL");
            b.afericoes += afericao;
            b.vendas += saida;
            dia.vendido += saida;
            dia.valorDia += saida * preco;
            dia.descontosDia += desconto;
        }
        if (parou())
            return std::nullopt;
    }
    dia.valorDia = shell::FTruncaDecimais(2, dia.valorDia);
    for (auto &[chave, v] : vendas)
        dia.vendas.push_back(v);

    QDate inicio, fim;
    shell::PPeriodoMes(opcoes.dia.toString(QStringLiteral("dd/MM/yyyy")), inicio, fim);
    const db::Resultado mes =
        conexao.consultar(FSqlValorMesLmc(), {{QStringLiteral("PEMPRESA"), empresa},
                                              {QStringLiteral("PINICIO"), inicio},
                                              {QStringLiteral("PFIM"), opcoes.mesTodo ? fim : opcoes.dia},
                                              {QStringLiteral("PCODPROD"), produto.codProd}});
    dia.valorMes = shell::FTruncaDecimais(2, mes.primeira().decimal(u"VALOR"));
    return dia;
}

std::vector<QStringList> FPaginasLmc(const DiaLmc &dia, const OpcoesLmc &opcoes, int folha)
{
    std::vector<QStringList> paginas;
    const bool comDescontos = opcoes.descontos;
    const QString data = dia.dia.toString(QStringLiteral("dd/MM/yyyy"));
    for (std::size_t primeiro = 0; primeiro < dia.tanques.size(); primeiro += kTanquesPorPaginaLmc, ++folha) {
        const auto slot = [&](int i) -> const TanqueLmc * {
            const std::size_t n = primeiro + std::size_t(i);
            return n < dia.tanques.size() ? &dia.tanques[n] : nullptr;
        };
        QStringList p;

        // 1: the branch name in the middle of the top rule.
        const QString nome = opcoes.nomeFilial.trimmed().left(kLarguraLinhaLmc - 6);
        const int n = int(nome.size());
        const int a = (128 - n) / 2;
        p << QStringLiteral(".") + tracos(a) + QLatin1Char(' ') + nome + QLatin1Char(' ') +
                 tracos(128 - (n + a + 1)) + QLatin1Char('.');
        // 2-3: title, sheet, product and day.
        const QString numero = QString::number(folha).rightJustified(3, QLatin1Char('0'));
        p << QStringLiteral("|") + br(37) + QStringLiteral("Livro de Movimentacao de Combustiveis - (LMC)") +
                 br(22) + QStringLiteral("|     Fl.Nr.: ") + numero +
                 br(std::max(0, 11 - int(numero.size()))) + QStringLiteral("|");
        p << QStringLiteral("|  Produto:  ") + shell::FAlinhaEsquerda(dia.produto.descricao.left(30), 41) +
                 br(51) + QStringLiteral("| Data..:      ") + data + QStringLiteral("|");
        // 4-8: opening stock per tank of the page, the product's total.
        p << regua({0, 78, 130});
        QString l5 = regua({2, 14, 26, 38, 62, 74, 86, 98, 110}, true, true);
        poe(l5, 40, QStringLiteral(" ESTOQUE DE ABERTURA "));
        p << l5;
        QString l6 = QStringLiteral("| "), l7 = QStringLiteral("| ");
        for (int i = 0; i < kTanquesPorPaginaLmc; ++i) {
            if (const TanqueLmc *t = slot(i)) {
                l6 +=
                    QStringLiteral("|   ") + shell::FAlinhaEsquerda(t->codTanque, 5) + QStringLiteral("   ");
                l7 += QStringLiteral("|") + litros(t->abertura);
            } else {
                l6 += QStringLiteral("|") + tracos(11);
                l7 += QStringLiteral("|") + tracos(11);
            }
        }
        p << l6 + QStringLiteral("|    EST. ABERT     |");
        p << l7 + QStringLiteral("|   ") + litros(dia.aberturaTotal) + QStringLiteral("     |");
        p << regua({2, 14, 26, 38, 50, 62, 74, 86, 98, 110}, true, true);
        // 9-16: receipts.
        const QString l9 = regua({0, 74, 98, 130});
        p << l9;
        p << QStringLiteral("| VOLUME RECEBIDO NO DIA (EM LITROS)") + br(38) +
                 QStringLiteral("| NR. TANQUE DESC.") + br(6) + QStringLiteral("| VOLUME RECEBIDO") + br(15) +
                 QStringLiteral("|");
        p << l9;
        for (const EntradaLmc &e : dia.entradas)
            p << QStringLiteral("| NOTA FISCAL NR. ") + shell::FAlinhaEsquerda(e.numeroNf, 7) +
                     QStringLiteral("  EM ") + e.dtEntrada.toString(QStringLiteral("dd/MM/yyyy")) + br(34) +
                     QStringLiteral("|  ") + grade(e.codGrade) + br(16) + QStringLiteral("| ") +
                     litros(e.quantidade) + br(19) + QStringLiteral("|");
        p << l9;
        p << QStringLiteral("|") + br(73) + QStringLiteral("|        TOTAL RECEBIDO | ") +
                 litros(dia.recebido) + br(19) + QStringLiteral("|");
        p << QStringLiteral("|") + br(73) + QStringLiteral("|     VOLUME DISPONIVEL | ") +
                 litros(dia.disponivel()) + br(19) + QStringLiteral("|");
        p << l9;
        // 17-23: the nozzles.
        p << QStringLiteral("|") + br(53) + QStringLiteral("VOLUME VENDIDO NO DIA (EM LITROS)") + br(43) +
                 QStringLiteral("|");
        const QString l18 = regua({2, 11, 22, 49, 76, 103}, true, true);
        p << l18;
        p << QStringLiteral("| | TANQUE |  BICOS   | FECHAMENTO") + br(15) + QStringLiteral("| ABERTURA") +
                 br(17) + QStringLiteral("| AFERICOES") + br(16) + QStringLiteral("| VENDAS NO BICO") +
                 br(11) + QStringLiteral("|");
        p << l18;
        for (const BicoLmc &b : dia.bicos)
            p << QStringLiteral("| |  ") + shell::FAlinhaEsquerda(b.codTanque, 5) + QStringLiteral(" |   ") +
                     shell::FAlinhaEsquerda(b.codBico, 5) + QStringLiteral("  | ") + litros(b.fechamento) +
                     br(14) + QStringLiteral("| ") + litros(b.abertura) + br(14) + QStringLiteral("| ") +
                     litros(b.afericoes) + br(14) + QStringLiteral("| ") + litros(b.vendas) + br(14) +
                     QStringLiteral("|");
        const QString l22 = regua({2, 11, 22, 49, 74, 76, 103, 130}, true);
        p << l22 << l22;
        // 24-27: the day's values beside the stock balance.
        const QString tituloValores =
            QStringLiteral("| |") + br(23) + QStringLiteral("VALOR DAS VENDAS (R$)") + br(27);
        const QString valorDia =
            QStringLiteral("| |  VALOR DAS VENDAS NO DIA...: ") + valor(dia.valorDia) + br(30);
        const QString descontosDia =
            QStringLiteral("| |  TOTAL DE DESCONTOS NO DIA.: ") + valor(dia.descontosDia) + br(30);
        const auto direita = [](const char *rotulo, const Decimal &d) {
            return QString::fromLatin1(rotulo) + litros(d) + br(22) + QStringLiteral("|");
        };
        p << (comDescontos ? tituloValores : QStringLiteral("| |") + tracos(71)) +
                 direita("|-| VENDAS NO DIA....: ", dia.vendido);
        p << (comDescontos ? valorDia : tituloValores) +
                 direita("| | ESTQ. ESCRITUR...: ", dia.estoqueEscritural());
        p << (comDescontos ? descontosDia : valorDia) +
                 direita("| | ESTQ. FECHAM.....: ", dia.fechamentoTotal);
        p << QStringLiteral("| |  VALOR ACUMULADO NO MES....: ") + valor(dia.valorMes) + br(30) +
                 direita("| | PERDAS/SOBRAS....: ", dia.perdasSobras());
        // 28-32: the dealer's sales list.
        QString l28 = regua({2, 74, 76, 130}, true);
        l28[75] = QLatin1Char(' ');
        poe(l28, 5, QStringLiteral(" PARA USO DO REVENDEDOR "));
        p << l28;
        p << (comDescontos
                  ? QStringLiteral(
                        "| | MODO     LITROS        R$/LITRO      DESCONTOS     TOTAL              | | "
                        "DESTINADO A FISCALIZACAO ANP")
                  : QStringLiteral("| | BICO     LITROS        R$/LITRO") + br(20) +
                        QStringLiteral("TOTAL              | | DESTINADO A FISCALIZACAO ANP")) +
                 br(24) + QStringLiteral("|");
        p << QStringLiteral("| | ") + tracos(7) + br(2) + tracos(12) + br(2) + tracos(12) + br(2) +
                 (comDescontos ? tracos(12) : br(12)) + br(2) + tracos(17) + QStringLiteral("  | |") +
                 br(53) + QStringLiteral("|");
        const QString fimVenda = QStringLiteral("        | |") + br(53) + QStringLiteral("|");
        for (const VendaBicoLmc &v : dia.vendas)
            p << QStringLiteral("| |") + shell::FAlinhaDireita(v.codBico, 7) + br(3) + litros(v.litros) +
                     br(3) + litros(v.preco) + br(3) + (comDescontos ? litros(v.desconto) + br(3) : br(14)) +
                     valor(v.total) + fimVenda;
        p << QStringLiteral("| |") +
                 shell::FAlinhaDireita(QStringLiteral("VALOR TOTAL: ") + valor(dia.valorTotalVendas()), 63) +
                 fimVenda;
        // 33-46: observations and the space for the inspectors.
        QString l33 = regua({2, 74}, true).left(75);
        poe(l33, 5, QStringLiteral(" OBSERVACOES "));
        p << l33 + QStringLiteral(" |") + br(53) + QStringLiteral("|");
        for (int i = 0; i < kLinhasObservacaoLmc; ++i) {
            const QString obs =
                QStringLiteral("| |") + shell::FAlinhaEsquerda(opcoes.observacoes.value(i), 50) + br(21);
            if (i == 1)
                p << obs + QStringLiteral("| .") + tracos(53) + QStringLiteral(".");
            else if (i == 2)
                p << obs + QStringLiteral("| .- OUTROS ORGAS FISCAIS ") + tracos(30) + QStringLiteral(".");
            else
                p << obs + QStringLiteral("| |") + br(53) + QStringLiteral("|");
        }
        for (int i = 0; i < 4; ++i)
            p << QStringLiteral("| |") + br(71) + QStringLiteral("| |") + br(53) + QStringLiteral("|");
        QString l46 = regua({2, 74, 76, 130}, true);
        l46[75] = QLatin1Char(' ');
        p << l46;
        // 47-53: physical closing per tank of the page, the product's total.
        QString l47 = regua({2, 111, 130}, true);
        poe(l47, 40, QStringLiteral(" CONCILIACAO DOS ESTOQUES "));
        p << l47;
        QString l48 = QStringLiteral("| | FECHAM. "), l49 = QStringLiteral("| | FISICO  ");
        for (int i = 0; i < kTanquesPorPaginaLmc; ++i) {
            if (const TanqueLmc *t = slot(i)) {
                l48 +=
                    QStringLiteral("|   ") + shell::FAlinhaEsquerda(t->codTanque, 5) + QStringLiteral("  ");
                l49 +=
                    QStringLiteral("|") + shell::FFormataNumero(QStringLiteral("#####0.000"), t->fechamento);
            } else {
                l48 += QStringLiteral("|") + tracos(10);
                l49 += QStringLiteral("|") + tracos(10);
            }
        }
        p << l48 + QStringLiteral("|     TOTAL        |");
        p << l49 + QStringLiteral("|     ") + litros(dia.fechamentoTotal) + QStringLiteral("  |");
        p << regua({2, 12, 23, 34, 45, 56, 67, 78, 89, 100, 111, 130}, true);
        p << QStringLiteral(
                 "| (*) ATENCAO: Se o Resultado obtido for negativo, pode estar havendo vazamento") +
                 br(51) + QStringLiteral("|");
        p << QStringLiteral("|     -------- de combustivel para o meio-ambiente.") + br(79) +
                 QStringLiteral("|");
        p << regua({0, 130});
        paginas.push_back(p);
    }
    return paginas;
}

void PPreparaLmc(impressao::TPrintFast &pf)
{
    pf.PageHeader = false;
    pf.PageWidth = kLarguraPaginaLmc;
}

ResultadoLmc PEscreveLmc(impressao::TPrintFast &pf, db::Conexao &conexao, const OpcoesLmc &opcoes,
                         const std::vector<ProdutoLmc> &produtos, const PararLmc &parar,
                         const std::function<void()> &passo)
{
    ResultadoLmc r;
    const auto parou = [&] {
        if (passo)
            passo();
        return parar && parar();
    };
    int folha = opcoes.folhaInicial;
    for (const ProdutoLmc &produto : produtos) {
        const std::optional<DiaLmc> dia = FCarregaDiaLmc(conexao, opcoes, produto, parou);
        if (!dia) {
            r.interrompido = true;
            return r;
        }
        r.avisos.insert(r.avisos.end(), dia->avisos.begin(), dia->avisos.end());
        for (const QStringList &pagina : FPaginasLmc(*dia, opcoes, folha)) {
            for (const QString &linha : pagina)
                pf.PEscreve(linha, 0, true);
            pf.PNovaPagina();
            ++folha;
            ++r.paginas;
        }
        if (parou()) {
            r.interrompido = true;
            return r;
        }
    }
    return r;
}

} // namespace posto

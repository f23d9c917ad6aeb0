#include "clients/ListaCreditos.h"

#include "shell/nucleo/MensagensComuns.h"
#include "shell/texto/Funcoes.h"
#include "shell/texto/Validacao.h"

namespace clientes {

namespace {

const QString kMascara = QStringLiteral("###,##0.00");

QString valor(const Decimal &v)
{
    return shell::FFormataNumero(kMascara, v).rightJustified(10);
}

db::Resultado consulta(db::Conexao &conexao, const CriteriosListaCreditos &c)
{
    QString sql;
    if (c.sintetico)
        sql = QStringLiteral(
            "SELECT C.CODCLIENTE, CL.NOME, C.TIPOREGISTRO, SUM(C.VALORMOVIMENTO) AS VALORMOVIMENTO, "
            "SUM(C.VALORAPROVEITADO) AS VALORAPROVEITADO ");
    else
        sql =
            QStringLiteral("SELECT C.CODEMPRESA, C.TIPODOCUMENTO, C.DOCUMENTO, C.CODCLIENTE, C.TIPOREGISTRO, "
                           "C.TIPODOCUMENTOBAIXA, C.DOCUMENTOBAIXA, C.DATAMOVIMENTO, C.VALORMOVIMENTO, "
                           "C.VALORAPROVEITADO, CL.NOME ");
    sql += QStringLiteral(
        "FROM CREDITOS C JOIN CLIENTE CL ON CL.CODCLIENTE = C.CODCLIENTE WHERE C.CODEMPRESA BETWEEN "
        ":PCODEMPRESA1 AND :PCODEMPRESA2 AND C.DATAMOVIMENTO BETWEEN :PDATAINI AND :PDATAFIM");
    if (!c.codCliente.isEmpty())
        sql += QStringLiteral(" AND C.CODCLIENTE = :PCODCLIENTE");
    if (c.situacao != CriteriosListaCreditos::Ambos)
        sql += QStringLiteral(
                   " AND (SELECT X.VALORMOVIMENTO - X.VALORAPROVEITADO FROM CREDITOS X WHERE X.CODEMPRESA = "
                   "C.CODEMPRESA AND X.TIPODOCUMENTO = C.TIPODOCUMENTO AND X.DOCUMENTO = C.DOCUMENTO AND "
                   "X.CODCLIENTE = C.CODCLIENTE AND X.TIPODOCUMENTOBAIXA = C.TIPODOCUMENTOBAIXA AND "
                   "X.DOCUMENTOBAIXA = C.DOCUMENTOBAIXA AND X.TIPOREGISTRO = 'C') ") +
               (c.situacao == CriteriosListaCreditos::Liquidados ? QStringLiteral("= 0")
                                                                 : QStringLiteral("> 0"));
    if (c.sintetico) {
        sql += QStringLiteral(" GROUP BY C.CODCLIENTE, C.TIPOREGISTRO, CL.NOME ORDER BY C.CODCLIENTE");
    } else {
        switch (c.ordem) {
        case CriteriosListaCreditos::CodigoCliente:
            sql += QStringLiteral(" ORDER BY C.CODCLIENTE, C.DATAMOVIMENTO, C.TIPODOCUMENTO DESC");
            break;
        case CriteriosListaCreditos::NomeCliente:
            sql += QStringLiteral(" ORDER BY CL.NOME, C.DATAMOVIMENTO, C.TIPODOCUMENTO DESC");
            break;
        case CriteriosListaCreditos::DataMovimento:
            sql += QStringLiteral(" ORDER BY C.DATAMOVIMENTO, C.CODCLIENTE, C.TIPODOCUMENTO DESC");
            break;
        case CriteriosListaCreditos::Documento:
            sql += QStringLiteral(" ORDER BY C.CODCLIENTE, C.TIPODOCUMENTO, C.DOCUMENTO, C.TIPOREGISTRO, "
                                  "C.TIPODOCUMENTOBAIXA, C.DOCUMENTOBAIXA");
            break;
        }
    }
    db::Comando cmd = conexao.preparar(sql);
    cmd.bind(u"PCODEMPRESA1", c.empresa1)
        .bind(u"PCODEMPRESA2", c.empresa2)
        .bind(u"PDATAINI", QDate::fromString(c.dataIni, QStringLiteral("dd/MM/yyyy")))
        .bind(u"PDATAFIM", QDate::fromString(c.dataFim, QStringLiteral("dd/MM/yyyy")));
    if (!c.codCliente.isEmpty())
        cmd.bind(u"PCODCLIENTE", c.codCliente);
    return cmd.executar();
}

// The items of the exchange order of a credit's order, marked "(*)"; returns their total.
Decimal imprimeItensTroca(db::Conexao &conexao, impressao::TPrintFast &pf, const db::Linha &l,
                          Decimal &unidades)
{
    const db::Resultado r = conexao.consultar(
        QStringLiteral(
            "SELECT I.CODPROD, P.DESCRICAO, I.QUANTIDADE, I.PRECOUNIT, I.TOTALRATEADO FROM PEDIDOC C JOIN "
            "PEDIDOI I ON I.CODEMPRESA = C.CODEMPRESA AND I.TIPOPEDIDO = C.TIPOPEDIDO AND I.CODPEDIDO = "
            "C.CODPEDIDOTROCA LEFT JOIN PRODUTO P ON P.CODPROD = I.CODPROD WHERE C.CODEMPRESA = :PE AND "
            "C.CODCLIENTE = :PC AND C.TIPOPEDIDO = :PT AND C.CODPEDIDO = :PD AND C.CODPEDIDOTROCA <> '' "
            "ORDER BY I.CODPROD"),
        {{QStringLiteral("PE"), l.texto(u"CODEMPRESA")},
         {QStringLiteral("PC"), l.texto(u"CODCLIENTE")},
         {QStringLiteral("PT"), l.texto(u"TIPODOCUMENTO")},
         {QStringLiteral("PD"), l.texto(u"DOCUMENTO")}});
    Decimal total;
    for (const db::Linha &i : r) {
        pf.PEscreve(QStringLiteral("(*)") + i.texto(u"CODPROD") + QStringLiteral(" - ") +
                        shell::FAlinhaEsquerda(i.texto(u"DESCRICAO"), 34),
                    3, false);
        pf.PEscreve(valor(i.decimal(u"PRECOUNIT")), 50, false);
        pf.PEscreve(valor(i.decimal(u"QUANTIDADE")), 62, false);
        pf.PEscreve(valor(i.decimal(u"TOTALRATEADO")), 86, true);
        total += i.decimal(u"TOTALRATEADO");
        unidades += i.decimal(u"QUANTIDADE").arredondado(0, Decimal::Arredondamento::MeioParaPar);
    }
    return total;
}

void imprimeItensCredito(db::Conexao &conexao, impressao::TPrintFast &pf, const db::Linha &l)
{
    const db::Resultado r = conexao.consultar(
        QStringLiteral(
            "SELECT I.CODPROD, P.DESCRICAO, I.QUANTIDADE, I.PRECOUNIT, I.TOTALRATEADO FROM PEDIDOI I LEFT "
            "JOIN PRODUTO P ON P.CODPROD = I.CODPROD WHERE I.CODCLIENTE = :PC AND I.CODEMPRESA = :PE AND "
            "I.TIPOPEDIDO = :PT AND I.CODPEDIDO = :PD ORDER BY I.CODPROD"),
        {{QStringLiteral("PE"), l.texto(u"CODEMPRESA")},
         {QStringLiteral("PC"), l.texto(u"CODCLIENTE")},
         {QStringLiteral("PT"), l.texto(u"TIPODOCUMENTO")},
         {QStringLiteral("PD"), l.texto(u"DOCUMENTO")}});
    if (r.vazio())
        return;
    const QString regua = shell::FEspacos(6) + QString(90, QLatin1Char('-'));
    pf.PEscreve(QString(), 0, true);
    pf.PEscreve(QStringLiteral("PRODUTO(S)"), 6, false);
    pf.PEscreve(QStringLiteral(" VLR UNIT."), 50, false);
    pf.PEscreve(QStringLiteral("    QUANT."), 62, false);
    pf.PEscreve(QStringLiteral("  SUBTOTAL"), 86, true);
    pf.PEscreve(regua, 0, true);
    Decimal total, unidades;
    for (const db::Linha &i : r) {
        pf.PEscreve(
            shell::FAlinhaEsquerda(i.texto(u"CODPROD") + QStringLiteral(" - ") + i.texto(u"DESCRICAO"), 34),
            6, false);
        pf.PEscreve(valor(i.decimal(u"PRECOUNIT")), 50, false);
        pf.PEscreve(valor(i.decimal(u"QUANTIDADE")), 62, false);
        pf.PEscreve(valor(i.decimal(u"TOTALRATEADO")), 86, true);
        total += i.decimal(u"TOTALRATEADO");
        unidades += i.decimal(u"QUANTIDADE").arredondado(0, Decimal::Arredondamento::MeioParaPar);
    }
    const Decimal troca = imprimeItensTroca(conexao, pf, l, unidades);
    pf.PEscreve(QStringLiteral("TOTAL"), 6, false);
    pf.PEscreve(valor(unidades), 62, false);
    pf.PEscreve(valor((troca - total).abs()), 86, true);
    pf.PEscreve(QStringLiteral("(*)trocas"), 6, true);
    pf.PEscreve(regua, 0, true);
    pf.PEscreve(QString(), 0, true);
}

void imprimeDetalhado(db::Conexao &conexao, impressao::TPrintFast &pf, const CriteriosListaCreditos &c,
                      const db::Resultado &r)
{
    const bool porDocumento = c.ordem == CriteriosListaCreditos::Documento;
    const bool ambos = c.situacao == CriteriosListaCreditos::Ambos;
    QString clienteAtual;
    bool primeiro = true;
    Decimal saldo;
    for (const db::Linha &l : r) {
        const QString chave =
            c.ordem == CriteriosListaCreditos::NomeCliente ? l.texto(u"NOME") : l.texto(u"CODCLIENTE");
        if (primeiro || chave != clienteAtual) {
            if (!primeiro)
                pf.PEscreve(QString(), 0, true);
            pf.PEscreve(QStringLiteral("CLIENTE..: ") + l.texto(u"CODCLIENTE") + QStringLiteral("  ") +
                            l.texto(u"NOME"),
                        0, true);
            saldo = FMontaSaldoAnt(conexao, c, l.texto(u"CODCLIENTE"));
            clienteAtual = chave;
            primeiro = false;
        }
        const bool credito = l.texto(u"TIPOREGISTRO") == u"C";
        if (c.itens && credito)
            pf.PEscreve(QString(), 0, true);
        const Decimal movimento = l.decimal(u"VALORMOVIMENTO");
        const Decimal aproveitado = l.decimal(u"VALORAPROVEITADO");
        Decimal colunaCredito, colunaBaixa;
        if (ambos) {
            colunaCredito = credito ? movimento : Decimal();
            colunaBaixa = credito ? Decimal() : movimento;
            saldo = credito ? saldo + movimento.abs() : saldo - movimento.abs();
        } else {
            colunaCredito = movimento;
            colunaBaixa = aproveitado;
            saldo = saldo + (movimento - aproveitado).abs();
        }
        const QString data = l.data(u"DATAMOVIMENTO").toString(QStringLiteral("dd/MM/yyyy"));
        pf.PEscreve(l.texto(u"CODEMPRESA"), 0, false);
        pf.PEscreve(l.texto(u"TIPODOCUMENTO"), 4, false);
        if (porDocumento) {
            pf.PEscreve(l.texto(u"DOCUMENTO"), 10, false);
            pf.PEscreve(l.texto(u"TIPOREGISTRO"), 26, false);
            pf.PEscreve(l.texto(u"TIPODOCUMENTOBAIXA"), 30, false);
            pf.PEscreve(l.texto(u"DOCUMENTOBAIXA"), 34, false);
            pf.PEscreve(data, 50, false);
            pf.PEscreve(valor(colunaCredito), 62, false);
            pf.PEscreve(valor(colunaBaixa), 74, false);
            pf.PEscreve(valor(saldo), 86, true);
        } else {
            pf.PEscreve(credito ? l.texto(u"DOCUMENTO") : l.texto(u"DOCUMENTOBAIXA"), 16, false);
            pf.PEscreve(data, 32, false);
            pf.PEscreve(valor(movimento), 51, false);
            pf.PEscreve(valor(ambos ? colunaBaixa : (credito ? aproveitado : Decimal())), 68, false);
            pf.PEscreve(valor(saldo), 82, true);
        }
        if (c.itens && credito)
            imprimeItensCredito(conexao, pf, l);
    }
}

void imprimeSintetico(db::Conexao &conexao, impressao::TPrintFast &pf, const CriteriosListaCreditos &c,
                      const db::Resultado &r)
{
    Decimal totalC, totalM, totalS;
    for (int i = 0; i < r.quantidade();) {
        const QString codigo = r[i].texto(u"CODCLIENTE");
        const QString nome = r[i].texto(u"NOME");
        Decimal creditos, baixas;
        for (; i < r.quantidade() && r[i].texto(u"CODCLIENTE") == codigo; ++i) {
            if (r[i].texto(u"TIPOREGISTRO") == u"C")
                creditos += r[i].decimal(u"VALORMOVIMENTO");
            else
                baixas += r[i].decimal(u"VALORMOVIMENTO");
        }
        const Decimal saldo = creditos + FMontaSaldoAnt(conexao, c, codigo) - baixas;
        pf.PEscreve(shell::FAlinhaEsquerda(codigo, 8), 0, false);
        pf.PEscreve(shell::FAlinhaEsquerda(nome, 32), 10, false);
        pf.PEscreve(valor(creditos), 43, false);
        pf.PEscreve(valor(baixas), 56, false);
        pf.PEscreve(valor(saldo), 69, true);
        totalC += creditos;
        totalM += baixas;
        totalS += saldo;
    }
    pf.PEscreve(QString(36, QLatin1Char('-')), 43, true);
    pf.PEscreve(QStringLiteral("TOTAIS -->"), 10, false);
    pf.PEscreve(valor(totalC), 43, false);
    pf.PEscreve(valor(totalM), 56, false);
    pf.PEscreve(valor(totalS), 69, true);
}

} // namespace

QStringList FSituacoesListaCreditos()
{
    return {QStringLiteral("Somente Liquidados"), QStringLiteral("Não Liquidados"), QStringLiteral("Ambos")};
}

QString FValidaCriteriosLista(db::Conexao &conexao, CriteriosListaCreditos &c)
{
    const auto existe = [&](const QString &codigo) {
        return !conexao
                    .consultar(QStringLiteral("SELECT 1 FROM FILIAIS WHERE CODEMPRESA = :PC"),
                               {{QStringLiteral("PC"), codigo}})
                    .vazio();
    };
    if (!c.empresa1.trimmed().isEmpty()) {
        c.empresa1 = shell::FZeroEsquerda(c.empresa1, 2);
        if (!existe(c.empresa1))
            return QStringLiteral("Empresa não Cadastrada !");
    }
    if (!c.empresa2.trimmed().isEmpty()) {
        c.empresa2 = shell::FZeroEsquerda(c.empresa2, 2);
        if (!c.empresa1.isEmpty() && c.empresa2 < c.empresa1)
            return shell::kMsgSegundaFilialInferior;
        if (!existe(c.empresa2))
            return QStringLiteral("Empresa não Cadastrada !");
    }
    if (!c.codCliente.trimmed().isEmpty()) {
        c.codCliente = shell::FZeroEsquerda(c.codCliente, 8);
        if (conexao
                .consultar(QStringLiteral("SELECT 1 FROM CLIENTE WHERE CODCLIENTE = :PC"),
                           {{QStringLiteral("PC"), c.codCliente}})
                .vazio())
            return shell::kMsgClienteNaoCadastradoEspaco;
    } else {
        c.codCliente.clear();
    }
    const auto branco = [](QString d) { return d.remove(u'/').remove(u'_').trimmed().isEmpty(); };
    if (branco(c.dataIni))
        c.dataIni = QStringLiteral("01/01/1950");
    if (branco(c.dataFim))
        c.dataFim = QStringLiteral("01/01/2999");
    const QDate ini = QDate::fromString(c.dataIni, QStringLiteral("dd/MM/yyyy"));
    const QDate fim = QDate::fromString(c.dataFim, QStringLiteral("dd/MM/yyyy"));
    if (!ini.isValid())
        return QStringLiteral("Data Inicial inválida.  ");
    if (!fim.isValid())
        return QStringLiteral("Data Final inválida.  ");
    if (ini > fim)
        return QStringLiteral("Data Inicial não pode ser maior que Data Final");
    const db::Resultado f = conexao.consultar(
        QStringLiteral("SELECT MIN(CODEMPRESA) AS PRIMEIRA, MAX(CODEMPRESA) AS ULTIMA FROM FILIAIS"));
    if (c.empresa1.isEmpty())
        c.empresa1 = f.primeira().texto(u"PRIMEIRA");
    if (c.empresa2.isEmpty())
        c.empresa2 = f.primeira().texto(u"ULTIMA");
    return {};
}

Decimal FMontaSaldoAnt(db::Conexao &conexao, const CriteriosListaCreditos &c, const QString &codCliente)
{
    const db::Resultado r = conexao.consultar(
        QStringLiteral(
            "SELECT SUM(CASE WHEN TIPOREGISTRO = 'C' THEN VALORMOVIMENTO ELSE -VALORMOVIMENTO END) AS S "
            "FROM CREDITOS WHERE CODCLIENTE = :PC AND CODEMPRESA BETWEEN :PE1 AND :PE2 AND DATAMOVIMENTO "
            "< :PDATA"),
        {{QStringLiteral("PC"), codCliente},
         {QStringLiteral("PE1"), c.empresa1},
         {QStringLiteral("PE2"), c.empresa2},
         {QStringLiteral("PDATA"), QDate::fromString(c.dataIni, QStringLiteral("dd/MM/yyyy"))}});
    return r.primeira().decimal(u"S");
}

bool FTemDadosListaCreditos(db::Conexao &conexao, const CriteriosListaCreditos &c)
{
    return !consulta(conexao, c).vazio();
}

void PPreparaListaCreditos(impressao::TPrintFast &pf, const shell::Sessao &sessao,
                           const CriteriosListaCreditos &c)
{
    pf.HeaderData.Title1 =
        c.sintetico ? QStringLiteral("LISTA DE CRÉDITOS - SINTÉTICO") : QStringLiteral("LISTA DE CRÉDITOS");
    pf.HeaderData.Title2 =
        QStringLiteral("SITUAÇÃO DE CRÉDITO: ") + FSituacoesListaCreditos().at(int(c.situacao));
    pf.HeaderData.Title3 = sessao.NomeFilialAtual;
    pf.HeaderData.Title4 = sessao.TituloSistema;
    pf.HeaderData.PrintDateTime = true;
    pf.HeaderData.PrintPageNumber = true;
    pf.PageHeader = true;
    if (c.sintetico) {
        pf.PageWidth = 80;
        pf.HeaderData.ColHeader1 = QStringLiteral(
            "CODIGO / CLIENTE                              CRÉDITO       BAIXAS        SALDO,000");
    } else if (c.ordem == CriteriosListaCreditos::Documento) {
        pf.PageWidth = 96;
        pf.HeaderData.ColHeader1 =
            QStringLiteral("EMP,000;DOCUMENTO,004;C/M,025;DOCTO. BAIXA,030;   CRÉDITO,062;     "
                           "BAIXA,074;     SALDO,086");
    } else {
        pf.PageWidth = 92;
        pf.HeaderData.ColHeader1 =
            QStringLiteral("EMP,000;TP REGISTRO,004;DOCUMENTO,016;DT MOVIMENTO,032;VLR "
                           "MOVIMENTO,047;VLR APROVEITADO,063;SALDO ATUAL,081");
    }
}

void PEscreveListaCreditos(db::Conexao &conexao, impressao::TPrintFast &pf, const CriteriosListaCreditos &c)
{
    const db::Resultado r = consulta(conexao, c);
    if (c.sintetico)
        imprimeSintetico(conexao, pf, c, r);
    else
        imprimeDetalhado(conexao, pf, c, r);
}

} // namespace clientes

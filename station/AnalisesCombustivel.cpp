#include "AnalisesCombustivel.h"

#include "shell/cadastro/CodigoNovo.h"
#include "shell/db/UnidadeTrabalho.h"
#include "shell/nucleo/ErroNegocio.h"
#include "shell/texto/Funcoes.h"
#include "station/RecusaPosto.h"

#include <set>

namespace posto {

namespace {

const char *const kColunasItem[] = {"NFPROD",     "VOLPROD", "COLETA",     "LACRE",       "CODFORNEC",
                                    "CODTRANSP",  "PLACA",   "MOTORISTA",  "RGMOTORISTA", "ANALISTA",
                                    "RESPRECEBE", "ASPECTO", "CORPRODUTO", "DENSIDADE",   "MASSA",
                                    "TEORGASOL",  "TEORAEHC"};

// One unit of work whose own refusals reach the clerk as they are; any other failure is worded.
void emUnidade(db::Conexao &c, const QString &lead, const std::function<void()> &escritas)
{
    try {
        shell::PExecutaUnidade(c, escritas);
    } catch (const shell::ErroNegocio &) {
        throw;
    } catch (const std::exception &e) {
        throw shell::ErroNegocio(lead + QString::fromUtf8(e.what()));
    }
}

QString corta(const QString &s, int n)
{
    return s.trimmed().left(n);
}

// The report's rows of the branch's receipt: one per item, with the product, supplier, branch and
// carrier they name.
db::Resultado linhasRelatorio(db::Conexao &c, const QString &empresa, const QString &numero)
{
    return c.consultar(
        QStringLiteral(
            "SELECT ANALISC.NFRECBE, ANALISC.EMISREC, ANALISI.CODPROD, ANALISI.LACRE, ANALISI.CODFORNEC, "
            "ANALISI.NFPROD, ANALISI.MOTORISTA, ANALISI.RGMOTORISTA, ANALISI.PLACA, ANALISI.VOLPROD, "
            "ANALISI.ANALISTA, ANALISI.TEORGASOL, ANALISI.TEORAEHC, ANALISI.DENSIDADE, ANALISI.MASSA, "
            "ANALISI.CORPRODUTO, ANALISI.ASPECTO, PRODUTO.DESCRICAO, FORNECE.NOME, FORNECE.CGCCPF, "
            "FILIAIS.RAZAOSOCIAL, FILIAIS.CGC, FILIAIS.ENDERECO, FILIAIS.BAIRRO, FILIAIS.CIDADE, "
            "FILIAIS.ESTADO, "
            "TRANSPT.CODTRANSPT, TRANSPT.NOME AS NOMETRANS, TRANSPT.CGCCPF AS TRANSCGC FROM ANALISC "
            "JOIN ANALISI ON (ANALISC.NFRECBE = ANALISI.NFRECBE) "
            "LEFT JOIN PRODUTO ON (ANALISI.CODPROD = PRODUTO.CODPROD) "
            "LEFT JOIN FORNECE ON (ANALISI.CODFORNEC = FORNECE.CODFORNEC) "
            "LEFT JOIN FILIAIS ON (ANALISC.CODEMPRESA = FILIAIS.CODEMPRESA) "
            "LEFT JOIN TRANSPT ON (ANALISI.CODTRANSP = TRANSPT.CODTRANSPT) "
            "WHERE ANALISC.CODEMPRESA = :PCODEMPRESA AND ANALISC.NFRECBE = :PNFRECBE ORDER BY "
            "ANALISI.CODPROD"),
        {{QStringLiteral("PCODEMPRESA"), empresa}, {QStringLiteral("PNFRECBE"), numero}});
}

QString volume(const Decimal &v)
{
    return v.normalizado().texto().replace(u'.', u',');
}

QString emissao(const db::Linha &l)
{
    return l.data(u"EMISREC").toString(QStringLiteral("dd/MM/yyyy"));
}

} // namespace

QString FNumeroRecibo(const QString &digitado)
{
    return digitado.trimmed().isEmpty() ? QString() : shell::FZeroEsquerda(digitado, 8);
}

NotaDoItem FNotaDoItem(const QString &digitado)
{
    NotaDoItem n;
    const QString t = digitado.trimmed();
    bool inteiro = false;
    t.toLongLong(&inteiro);
    if (t.isEmpty())
        recusaAtencao(n, QStringLiteral("Número da Nota Fiscal deve ser preenchido! "),
                      QStringLiteral("NFProd"));
    else if (!inteiro || t.startsWith(u'-') || t.startsWith(u'+')) {
        recusaAtencao(n, QStringLiteral("O número da nota deve ser números!!"), QStringLiteral("NFProd"));
        n.limpaCampo = true;
    } else
        n.numero = shell::FZeroEsquerda(t, 8);
    return n;
}

QString FPlacaGravada(const QString &digitada)
{
    QString p = digitada.trimmed().toUpper();
    p.remove(u'-');
    p.remove(u' ');
    return p.left(7);
}

QString FPlacaImpressa(const QString &gravada)
{
    const QString p = gravada.trimmed();
    return p.left(3) + u'-' + p.mid(3);
}

QString FProximoRecibo(db::Conexao &conexao)
{
    const db::Resultado r = conexao.consultar(QStringLiteral("SELECT MAX(NFRECBE) AS NFRECBE FROM ANALISC"));
    const QString maior = r.vazio() ? QString() : r.primeira().texto(u"NFRECBE").trimmed();
    return QString::number(maior.toLongLong() + 1).rightJustified(8, u'0');
}

std::optional<ReciboAnalise> FLeRecibo(db::Conexao &conexao, const QString &empresa, const QString &numero)
{
    const db::Resultado c = conexao.consultar(
        QStringLiteral("SELECT NFRECBE, EMISREC FROM ANALISC WHERE CODEMPRESA = :E AND NFRECBE = :N"),
        {{QStringLiteral("E"), empresa}, {QStringLiteral("N"), numero}});
    if (c.vazio())
        return std::nullopt;
    ReciboAnalise r{numero, c.primeira().data(u"EMISREC"), {}};
    for (const db::Linha &l :
         conexao.consultar(QStringLiteral("SELECT * FROM ANALISI WHERE NFRECBE = :N ORDER BY CODPROD"),
                           {{QStringLiteral("N"), numero}})) {
        ItemAnalise i;
        i.codProd = l.texto(u"CODPROD").trimmed();
        i.volProd = l.decimal(u"VOLPROD");
        QString *textos[] = {&i.nfProd,     nullptr,    &i.coleta,     &i.lacre,       &i.codFornec,
                             &i.codTransp,  &i.placa,   &i.motorista,  &i.rgMotorista, &i.analista,
                             &i.resPreCebe, &i.aspecto, &i.corProduto, &i.densidade,   &i.massa,
                             &i.teorGasol,  &i.teorAEHC};
        for (std::size_t k = 0; k < std::size(kColunasItem); ++k)
            if (textos[k])
                *textos[k] = l.texto(QString::fromLatin1(kColunasItem[k])).trimmed();
        r.itens.push_back(i);
    }
    return r;
}

QString PGravaRecibo(db::Conexao &conexao, const QString &empresa, const ReciboAnalise &recibo)
{
    if (recibo.itens.empty())
        throw shell::ErroNegocio(QStringLiteral("Nenhum Ítem informado !"));
    if (!recibo.emissao.isValid())
        throw shell::ErroNegocio(QStringLiteral("Data Emissão inválida.  "));
    std::set<QString> produtos;
    for (const ItemAnalise &i : recibo.itens)
        if (i.codProd.trimmed().isEmpty())
            throw shell::ErroNegocio(QStringLiteral("Produto deve ser informado!!"));
        else if (!produtos.insert(i.codProd.trimmed()).second)
            throw shell::ErroNegocio(QStringLiteral("Produto já cadastrado em um Ítem ! "));
    QString numero = FNumeroRecibo(recibo.numero);
    emUnidade(conexao, QStringLiteral("Erro ao gravar a análise de combustível:\r"), [&] {
        if (recibo.numero.trimmed().isEmpty())
            numero = shell::insereComCodigoNovo([&] { return FProximoRecibo(conexao); },
                                                [&](const QString &n) {
                                                    conexao.executar(
                                                        QStringLiteral("INSERT INTO ANALISC (CODEMPRESA, "
                                                                       "NFRECBE, EMISREC) VALUES (:E, "
                                                                       ":N, :D)"),
                                                        {{QStringLiteral("E"), empresa},
                                                         {QStringLiteral("N"), n},
                                                         {QStringLiteral("D"), recibo.emissao}});
                                                });
        else if (conexao.executar(
                     QStringLiteral("UPDATE ANALISC SET EMISREC = :D WHERE CODEMPRESA = :E AND NFRECBE = :N"),
                     {{QStringLiteral("D"), recibo.emissao},
                      {QStringLiteral("E"), empresa},
                      {QStringLiteral("N"), numero}}) == 0)
            throw shell::ErroNegocio(QStringLiteral("Registro com o código referente não cadastrado!"));
        conexao.executar(QStringLiteral("DELETE FROM ANALISI WHERE NFRECBE = :N"),
                         {{QStringLiteral("N"), numero}});
        for (const ItemAnalise &i : recibo.itens)
            conexao.executar(
                QStringLiteral(
                    "INSERT INTO ANALISI (CODEMPRESA, NFRECBE, CODPROD, NFPROD, VOLPROD, COLETA, LACRE, "
                    "CODFORNEC, CODTRANSP, PLACA, MOTORISTA, RGMOTORISTA, ANALISTA, RESPRECEBE, ASPECTO, "
                    "CORPRODUTO, DENSIDADE, MASSA, TEORGASOL, TEORAEHC) VALUES (:E, :N, :P, :NF, :V, :CO, "
                    ":LA, :FO, :TR, :PL, :MO, :RG, :AN, :RE, :AS, :CP, :DE, :MA, :TG, :TA)"),
                {{QStringLiteral("E"), empresa},
                 {QStringLiteral("N"), numero},
                 {QStringLiteral("P"), i.codProd.trimmed()},
                 {QStringLiteral("NF"), corta(i.nfProd, 8)},
                 {QStringLiteral("V"), i.volProd},
                 {QStringLiteral("CO"), corta(i.coleta, 20)},
                 {QStringLiteral("LA"), corta(i.lacre, 20)},
                 {QStringLiteral("FO"), corta(i.codFornec, 6)},
                 {QStringLiteral("TR"), corta(i.codTransp, 4)},
                 {QStringLiteral("PL"), FPlacaGravada(i.placa)},
                 {QStringLiteral("MO"), corta(i.motorista, 30).toUpper()},
                 {QStringLiteral("RG"), corta(i.rgMotorista, 18).toUpper()},
                 {QStringLiteral("AN"), corta(i.analista, 30).toUpper()},
                 {QStringLiteral("RE"), corta(i.resPreCebe, 30).toUpper()},
                 {QStringLiteral("AS"), corta(i.aspecto, 15)},
                 {QStringLiteral("CP"), corta(i.corProduto, 10)},
                 {QStringLiteral("DE"), corta(i.densidade, 10)},
                 {QStringLiteral("MA"), corta(i.massa, 10)},
                 {QStringLiteral("TG"), corta(i.teorGasol, 10)},
                 {QStringLiteral("TA"), corta(i.teorAEHC, 10)}});
    });
    return numero;
}

void PExcluiRecibo(db::Conexao &conexao, const QString &empresa, const QString &numero)
{
    emUnidade(conexao, QStringLiteral("Erro ao excluir a análise de combustível:\r"), [&] {
        if (conexao.executar(QStringLiteral("DELETE FROM ANALISC WHERE CODEMPRESA = :E AND NFRECBE = :N"),
                             {{QStringLiteral("E"), empresa}, {QStringLiteral("N"), numero}}) == 0)
            throw shell::ErroNegocio(QStringLiteral("Registro com o código referente não cadastrado!"));
        conexao.executar(QStringLiteral("DELETE FROM ANALISI WHERE NFRECBE = :N"),
                         {{QStringLiteral("N"), numero}});
    });
}

std::vector<ReciboListado> FPesquisaRecibos(db::Conexao &conexao, const QString &empresa, const QDate &inicio,
                                            const QDate &fim)
{
    std::vector<ReciboListado> l;
    for (const db::Linha &r : conexao.consultar(
             QStringLiteral(
                 "SELECT NFRECBE, EMISREC FROM ANALISC WHERE CODEMPRESA = :E AND EMISREC BETWEEN :I AND :F "
                 "ORDER BY NFRECBE"),
             {{QStringLiteral("E"), empresa}, {QStringLiteral("I"), inicio}, {QStringLiteral("F"), fim}}))
        l.push_back({r.texto(u"NFRECBE").trimmed(), r.data(u"EMISREC")});
    return l;
}

void PPreparaModelo(impressao::TPrintFast &pf, int modelo)
{
    pf.PageHeader = true;
    pf.HeaderData.PrintDateTime = false;
    pf.HeaderData.PrintPageNumber = false;
    pf.HeaderData.Title1 = modelo == 5 ? QStringLiteral("MODELO 5 - PORTARIA ANP 248/2000")
                                       : QStringLiteral("MODELO 6 - PORTARIA ANP 248/2000");
    pf.HeaderData.Title2 = modelo == 5 ? QStringLiteral("AMOSTRA-TESTEMUNHA")
                                       : QStringLiteral("REGISTRO DAS ANALISES DE QUALIDADE");
    pf.PageWidth = modelo == 5 ? 75 : 102;
}

void PImprimeModelo5(db::Conexao &conexao, impressao::TPrintFast &pf, const QString &empresa,
                     const QString &numero)
{
    for (const db::Linha &l : linhasRelatorio(conexao, empresa, numero)) {
        const auto linha = [&](const char *rotulo, const QString &valor) {
            pf.PEscreve(QString::fromUtf8(rotulo) + valor, 0, true);
        };
        linha("PRODUTO.........: ", l.texto(u"DESCRICAO").trimmed());
        linha("DATA COLETA.....: ", emissao(l));
        pf.PEscreve(QString(), 0, true);
        linha("NUMERO DO LACRE..................: ", l.texto(u"LACRE").trimmed());
        linha("DISTRIBUIDOR.....................: ", l.texto(u"NOME").trimmed());
        linha("CNPJ DO DISTRIBUIDOR.............: ", l.texto(u"CGCCPF").trimmed());
        linha("Nº NOTA FISCAL DO RECEBIMENTO....: ", l.texto(u"NFRECBE").trimmed());
        linha("TRANSPORTADOR....................: ", l.texto(u"NOMETRANS").trimmed());
        linha("CNPJ DO TRANSPORTADOR............: ", l.texto(u"TRANSCGC").trimmed());
        linha("NOME DO MOTORISTA................: ", l.texto(u"MOTORISTA").trimmed());
        linha("Nº DO RG DO MOTORISTA............: ", l.texto(u"RGMOTORISTA").trimmed());
        linha("PLACA DO CAMINHAO - TANQUE.......: ", FPlacaImpressa(l.texto(u"PLACA")));
        linha("RAZAO SOCIAL DO POSTO REVENDEDOR.: ", l.texto(u"RAZAOSOCIAL").trimmed());
        linha("CNPJ DO POSTO REVENDEDOR.........: ", l.texto(u"CGC").trimmed());
        pf.PEscreve(QString(), 0, true);
        pf.PEscreve(QString(), 0, true);
        linha("ASSINATURA DO MOTORISTA..........: ", QString(28, u'_'));
        for (int i = 0; i < 3; ++i)
            pf.PEscreve(QString(), 0, true);
        pf.PEscreve(QString(44, u'_'), 15, true);
        pf.PEscreve(QStringLiteral("ASSINATURA DO RESPONSÁVEL PELO RECEBIMENTO"), 16, true);
        pf.PNovaPagina();
    }
}

void PImprimeModelo6(db::Conexao &conexao, impressao::TPrintFast &pf, const QString &empresa,
                     const QString &numero)
{
    const db::Resultado linhas = linhasRelatorio(conexao, empresa, numero);
    const char *const rotulosRecebe[] = {
        "PRODUTO................: ", "VOLUME RECEBIDO........: ", "DATA DA COLETA.........: ",
        "DISTRIBUIDOR...........: ", "CNPJ DO DISTRIBUIDOR...: ", "TRANSPORTADOR..........: ",
        "CNPJ DO TRANSPORTADORA.: ", "NOTA FISC. PRODUTO.....: ", "PLACA CAMINHAO/REBOQUE.: ",
        "NOME MOTORISTA.........: ", "RG DO MOTORISTA........: ", "NOME DO ANALISTA.......: "};
    const char *const rotulosResultado[] = {
        "ASPECTO................: ", "COR PRODUTO............: ", "DENSIDADE. REL. 20/4ºC.: ",
        "MASSA ESPECIF. A 20ºC..: ", "TEOR DE ALCOOL NA GAS..: ", "TEOR DE ALCOOL NO AEHC.: "};
    std::vector<QStringList> recebe, resultado;
    for (const db::Linha &l : linhas) {
        recebe.push_back({l.texto(u"DESCRICAO").trimmed(), volume(l.decimal(u"VOLPROD")), emissao(l),
                          l.texto(u"NOME").trimmed(), l.texto(u"CGCCPF").trimmed(),
                          l.texto(u"NOMETRANS").trimmed(), l.texto(u"TRANSCGC").trimmed(),
                          l.texto(u"NFPROD").trimmed(), FPlacaImpressa(l.texto(u"PLACA")),
                          l.texto(u"MOTORISTA").trimmed(), l.texto(u"RGMOTORISTA").trimmed(),
                          l.texto(u"ANALISTA").trimmed()});
        resultado.push_back({l.texto(u"ASPECTO").trimmed(), l.texto(u"CORPRODUTO").trimmed(),
                             l.texto(u"DENSIDADE").trimmed(), l.texto(u"MASSA").trimmed(),
                             l.texto(u"TEORGASOL").trimmed(), l.texto(u"TEORAEHC").trimmed()});
    }
    // The station's lines are the last row's, as the branch of every item is the receipt's.
    const auto estacao = [&](const char *rotulo, const char *coluna) {
        const QString v = linhas.vazio()
                              ? QString()
                              : linhas[linhas.quantidade() - 1].texto(QString::fromLatin1(coluna)).trimmed();
        pf.PEscreve(QString::fromUtf8(rotulo) + v, 2, true);
    };
    estacao("RAZAO SOCIAL DO POSTO REVEND.: ", "RAZAOSOCIAL");
    estacao("CNPJ DO POSTO REVEND.........: ", "CGC");
    estacao("ENDERECO DO POSTO REVEND.....: ", "ENDERECO");
    estacao("BAIRRO.......................: ", "BAIRRO");
    estacao("CIDADE.......................: ", "CIDADE");
    estacao("ESTADO.......................: ", "ESTADO");
    const auto tabela = [&](const char *titulo, const char *const *rotulos, int n,
                            const std::vector<QStringList> &valores) {
        pf.PEscreve(QString(), 0, true);
        pf.PEscreve(QString::fromUtf8(titulo), 37, true);
        pf.PEscreve(QString(pf.PageWidth - 3, u'-'), 2, true);
        for (int r = 0; r < n; ++r) {
            pf.PEscreve(QString::fromUtf8(rotulos[r]), 2, false);
            int c = 1;
            for (const QStringList &item : valores) {
                pf.PEscreve(item.value(r), 1 + 25 * c, false);
                pf.PEscreve(QStringLiteral("|"), 24 + 25 * c, false);
                ++c;
            }
            pf.PEscreve(QString(), 1 + 25 * c, true);
        }
    };
    tabela("DADOS DE RECEBIMENTO", rotulosRecebe, 12, recebe);
    tabela("RESULTADO DAS ANALISES", rotulosResultado, 6, resultado);
}

} // namespace posto

#include "stock/MovEnSai.h"

#include "products/Produto.h"
#include "shell/cadastro/Grade.h"
#include "shell/cadastro/NomePorCodigo.h"
#include "shell/db/Erros.h"
#include "shell/db/Transacoes.h"
#include "shell/db/UnidadeTrabalho.h"
#include "shell/estoque/MvGeral.h"
#include "shell/financeiro/Auditoria.h"
#include "shell/financeiro/Caixa.h"
#include "shell/financeiro/Integracao.h"
#include "shell/inicio/NiveisAcesso.h"
#include "shell/nucleo/ErroNegocio.h"
#include "shell/nucleo/Mensagens.h"
#include "shell/nucleo/MensagensComuns.h"
#include "shell/texto/Funcoes.h"
#include "stock/ConfereMvGeral.h"
#include "stock/Kardex.h"
#include "stock/MensagensEstoque.h"

#include <QSet>

namespace estoque {

namespace {

// A refusal the clerk reads as it is, without the database-error frame of the save.
struct RecusaDocumento : shell::ErroNegocio
{
    using shell::ErroNegocio::ErroNegocio;
};

const QString kAgente = QStringLiteral("0000000000");

QString motivoDoBanco(const std::exception &e);

QString dataTexto(const QDate &d)
{
    return d.toString(QStringLiteral("dd/MM/yyyy"));
}

bool sim(const db::Linha &l, QStringView coluna)
{
    return l.temColuna(coluna) && l.texto(coluna).trimmed() == QLatin1String("S");
}

using produtos::Produto;

bool marcado(const QString &flag)
{
    return flag.trimmed() == QLatin1String("S");
}

QString gradeLedger(const Produto &p, const QString &grade)
{
    return (p.grade < 1 || p.grade == 2) ? QStringLiteral("0000") : grade;
}

bool moveProdutoBaixa(const ConfigEntSai &cfg, const Produto &p, const QString &tipo)
{
    return !p.codProdBaixa.trimmed().isEmpty() && (tipo != QLatin1String("E") || cfg.baixaEntradaProdBaixa);
}

bool usaSeries(const ConfigEntSai &cfg, const Produto &p)
{
    return cfg.controleSerie && marcado(p.controleSerie);
}

bool usaLote(const ConfigEntSai &cfg, const Produto &p)
{
    return cfg.controleLote && marcado(p.controleLote);
}

// Ledger product and quantity the writer files an item under: the stock product and its
// converted quantity when the item moves it.
struct AlvoLedger
{
    QString codProd;
    Decimal quantidade;
};

AlvoLedger alvoLedger(db::Conexao &cx, const ConfigEntSai &cfg, const Produto &p, const ItemEntSai &item,
                      const QString &tipo, const Decimal &quantidade)
{
    if (!moveProdutoBaixa(cfg, p, tipo))
        return {item.codProd, quantidade};
    shell::ConversaoEstoque v{item.codProd, quantidade, Decimal(), Decimal(), QString()};
    // The conversion's reason first, then the item's line, in one box.
    if (const shell::Recusa r =
            shell::FConverteQuantidade(cx, v, FCodigoTipoMov(tipo), QStringLiteral("N"), QStringLiteral("S")))
        throw shell::ErroNegocio(
            r.texto + QStringLiteral("\r") +
            QStringLiteral("Não foi possível converter a quantidade do produto %1.").arg(item.codProd));
    return {v.codProd, v.quantidade};
}

std::vector<shell::CampoIntegracao> camposLinha(const db::Linha &l)
{
    std::vector<shell::CampoIntegracao> campos;
    for (int i = 0; i < l.quantidade(); ++i)
        campos.push_back({l.valor(i)});
    return campos;
}

db::Resultado leLinhaMvEntSai(db::Conexao &cx, const DocumentoEntSai &doc, const QString &codProd,
                              const QString &codGrade)
{
    return cx.consultar(
        QStringLiteral("SELECT * FROM MVENTSAI WHERE CODEMPRESA = :E AND DT_MOVIMENTO = :D "
                       "AND TIPOMOV = :T AND DOCUMENTO = :DOC AND CODPROD = :P AND CODGRADE = :G"),
        {{QStringLiteral("E"), doc.empresa},
         {QStringLiteral("D"), doc.data},
         {QStringLiteral("T"), doc.tipo},
         {QStringLiteral("DOC"), doc.documento},
         {QStringLiteral("P"), codProd},
         {QStringLiteral("G"), codGrade}});
}

db::Resultado leLedger(db::Conexao &cx, const DocumentoEntSai &doc, const QString &codProd,
                       const QString &codGrade)
{
    return cx.consultar(
        QStringLiteral(
            "SELECT CODEMPRESA, TIPOAGENTE, CODIGOAGENTE, DOCUMENTO, CODPROD, CODGRADE, DT_MOVIMENTO, "
            "TIPOMOV, ESTOQANT, PRECMEDANT, QUANTIDADE, PRECOCUSTO, PRECOMEDIO, NUMORD, TURNO "
            "FROM MVGERAL WHERE CODEMPRESA = :E AND DOCUMENTO = :DOC AND CODPROD = :P AND CODGRADE = :G "
            "AND DT_MOVIMENTO = :D AND TIPOMOV = :T AND TIPOAGENTE = 'A' AND CODIGOAGENTE = :A"),
        {{QStringLiteral("E"), doc.empresa},
         {QStringLiteral("DOC"), doc.documento},
         {QStringLiteral("P"), codProd},
         {QStringLiteral("G"), codGrade},
         {QStringLiteral("D"), doc.data},
         {QStringLiteral("T"), FCodigoTipoMov(doc.tipo)},
         {QStringLiteral("A"), kAgente}});
}

bool integraEntSai(db::Conexao &cx, const shell::Sessao &sessao)
{
    if (!sessao.UsarIntegracao ||
        !shell::FExisteCampo(cx, QStringLiteral("PARAINT"), QStringLiteral("IMPENTRADAS_SAIDAS")))
        return false;
    const db::Resultado r = cx.consultar(QStringLiteral("SELECT IMPENTRADAS_SAIDAS FROM PARAINT"));
    return !r.vazio() && r.primeira().texto(u"IMPENTRADAS_SAIDAS").trimmed() == QLatin1String("S");
}

QString chaveMvEntSai(const DocumentoEntSai &doc, const QString &codProd, const QString &codGrade)
{
    return doc.empresa + QLatin1Char(';') + dataTexto(doc.data) + QLatin1Char(';') + doc.tipo +
           QLatin1Char(';') + doc.documento + QLatin1Char(';') + codProd + QLatin1Char(';') + codGrade +
           QLatin1Char(';');
}

QString chaveLog(const DocumentoEntSai &doc, const QString &codProd, const QString &codGrade)
{
    return doc.empresa + dataTexto(doc.data) + doc.tipo + doc.documento + codProd + codGrade;
}

// The ledger row of an item as the shared writer takes it.
shell::MovimentoEstoque movimentoLedger(const ConfigEntSai &cfg, const DocumentoEntSai &doc, const Produto &p,
                                        const QString &codProd, const QString &codGrade,
                                        const Decimal &quantidade, const Decimal &preco,
                                        const QString &operacao)
{
    shell::MovimentoEstoque m;
    m.codEmpresa = doc.empresa;
    m.codProd = codProd;
    m.codGrade = gradeLedger(p, codGrade);
    m.dtMovimento = dataTexto(doc.data);
    m.tipoAgente = QStringLiteral("A");
    m.codigoAgente = kAgente;
    m.tipoMov = FCodigoTipoMov(doc.tipo);
    m.documento = doc.documento;
    m.quantidade = quantidade;
    m.precoCusto = cfg.infPCustoEntSai == QLatin1String("S") ? preco : Decimal();
    m.baixarOutroProduto = moveProdutoBaixa(cfg, p, doc.tipo) ? QStringLiteral("S") : QStringLiteral("N");
    m.operacao = operacao;
    return m;
}

// The grades of the document's items locked first, in the one order every writer uses: two
// documents with the same products in other orders wait for each other instead of crossing.
void travaGradesDocumento(db::Conexao &cx, const ConfigEntSai &cfg, const DocumentoEntSai &doc)
{
    std::vector<shell::MovimentoEstoque> movimentos;
    for (const ItemEntSai &item : doc.itens) {
        if (item.codProd.trimmed().isEmpty())
            continue;
        if (const std::optional<Produto> p = produtos::FLeProduto(cx, item.codProd))
            movimentos.push_back(movimentoLedger(cfg, doc, *p, item.codProd, item.codGrade, item.quantidade,
                                                 item.valorUnit, QStringLiteral("I")));
    }
    shell::PTravaGradesEmOrdem(cx, movimentos);
}

// The new document's number locked before its grades: two saves of one number wait for each other
// even when their items have no grade in common, and the second, run again once the first has
// committed, reads the number taken. Taken before the grades, a number's wait crosses none of theirs.
void travaNumeroDocumento(db::Conexao &cx, const DocumentoEntSai &doc)
{
    try {
        cx.executar(
            QStringLiteral("UPDATE OR INSERT INTO NUMEROSENTSAI (CODEMPRESA, TIPOMOV, DOCUMENTO) VALUES "
                           "(:E, :T, :DOC) MATCHING (CODEMPRESA, TIPOMOV, DOCUMENTO)"),
            {{QStringLiteral("E"), doc.empresa},
             {QStringLiteral("T"), doc.tipo},
             {QStringLiteral("DOC"), doc.documento}});
    } catch (const db::ErroChaveDuplicada &e) {
        // Another workstation created the number's row meanwhile: a conflict like any lock's, the
        // unit runs again and finds the row there.
        throw db::ErroDeadlock(e.mensagem(), e.codigos());
    }
}

void integraLedger(db::Conexao &cx, const ConfigEntSai &cfg, const DocumentoEntSai &doc, const Produto &p,
                   const shell::MovimentoEstoque &m, const QString &codProd, const Decimal &quantidade,
                   const Decimal &preco, const QString &operacao, std::vector<shell::Aviso> &avisos);

// One ledger row of an item through the shared writer, and its integration row; a row the ledger
// did not give leaves a warning for the form in `avisos`.
void gravaLedger(db::Conexao &cx, const shell::Sessao &sessao, const ConfigEntSai &cfg,
                 const DocumentoEntSai &doc, const Produto &p, const QString &codProd,
                 const QString &codGrade, const Decimal &quantidade, const Decimal &preco,
                 const QString &operacao, std::vector<shell::Aviso> &avisos)
{
    const shell::MovimentoEstoque m =
        movimentoLedger(cfg, doc, p, codProd, codGrade, quantidade, preco, operacao);
    // A lock conflict reaches the document's unit, which runs again.
    shell::gravaMvGeral(
        cx, sessao, m,
        QStringLiteral("Não gravou o ítem \"%1\" no arquivo MvGeral, devido a ocorrência de um erro!")
            .arg(codProd));
    if (!sessao.UsarIntegracao)
        return;
    try {
        integraLedger(cx, cfg, doc, p, m, codProd, quantidade, preco, operacao, avisos);
    } catch (const db::ErroDeadlock &) {
        throw;
    } catch (const db::ErroBanco &e) {
        throw shell::ErroNegocio(
            QStringLiteral("Não gravou o ítem \"") + codProd +
            QStringLiteral("\" no arquivo MvGeral, devido a ocorrência do seguinte erro:") +
            QStringLiteral("\r") + motivoDoBanco(e));
    }
}

// The integration row of a ledger row just written.
void integraLedger(db::Conexao &cx, const ConfigEntSai &cfg, const DocumentoEntSai &doc, const Produto &p,
                   const shell::MovimentoEstoque &m, const QString &codProd, const Decimal &quantidade,
                   const Decimal &preco, const QString &operacao, std::vector<shell::Aviso> &avisos)
{
    ItemEntSai item{codProd, m.codGrade, quantidade, preco, {}, {}};
    const AlvoLedger alvo = alvoLedger(cx, cfg, p, item, doc.tipo, quantidade);
    const db::Resultado r = leLedger(cx, doc, alvo.codProd, m.codGrade);
    if (r.vazio() && operacao != QLatin1String("E")) {
        avisos.push_back(
            {shell::TipoMensagem::Aviso,
             QStringLiteral("Não achou o registro do MVGeral para o produto '%1' desta entrada!\r"
                            "O sistema não irá gerar esta integração.")
                 .arg(codProd),
             QStringLiteral("Atenção")});
        return;
    }
    const QString chave = doc.empresa + QLatin1Char(';') + alvo.codProd + QLatin1Char(';') + m.codGrade +
                          QLatin1Char(';') + m.dtMovimento + QStringLiteral(";A;") + m.codigoAgente +
                          QLatin1Char(';') + m.tipoMov + QLatin1Char(';') + doc.documento;
    shell::PGravaMvInteg(cx, QStringLiteral("MVGERAL"), chave, operacao,
                         r.vazio() ? std::vector<shell::CampoIntegracao>{} : camposLinha(r.primeira()),
                         QStringLiteral("MvGeral"));
}

QString numOrdCaixa(db::Conexao &cx)
{
    const db::Resultado r = cx.consultar(QStringLiteral("EXECUTE PROCEDURE PGERANUMORD"));
    return shell::FZeroEsquerda(r.primeira().texto(u"NUM"), 12);
}

// The cash entry of a used-goods purchase and its reversal: nothing without the purchase
// account; the reversal goes to its own account when one is set.
void lancaCaixaUsado(db::Conexao &cx, const shell::Sessao &sessao, const ConfigEntSai &cfg,
                     const DocumentoEntSai &doc, bool estorno)
{
    if (cfg.contaCompraUsado.trimmed().isEmpty())
        return;
    shell::MovimentoCaixa m;
    m.codEmpresa = doc.empresa;
    m.contaCx = estorno && !cfg.contaEstornoUsado.trimmed().isEmpty() ? cfg.contaEstornoUsado.trimmed()
                                                                      : cfg.contaCompraUsado.trimmed();
    m.dc = estorno ? QStringLiteral("C") : QStringLiteral("D");
    m.historico =
        (estorno ? QStringLiteral("Ref. Estorno Compra: ") : QStringLiteral("Ref. Compra Usado: ")) +
        doc.documento + QStringLiteral(" do dia ") + dataTexto(doc.data);
    m.numOrd = numOrdCaixa(cx);
    m.valorMov = FTotalDocumento(cfg, doc);
    m.numDocOrig = QStringLiteral("C") + doc.documento;
    m.lancAvulso = QStringLiteral("N");
    m.codEmpresaDespesa = doc.empresa;
    m.simulado = QStringLiteral("N");
    shell::PGravaMoviMen(cx, sessao, m);
    if (sessao.UsarIntegracao) {
        const db::Resultado r = cx.consultar(QStringLiteral("SELECT * FROM MOVIMEN WHERE NUMORD = :N"),
                                             {{QStringLiteral("N"), m.numOrd}});
        shell::PGravaMvInteg(cx, QStringLiteral("MOVIMEN"), m.numOrd + QLatin1Char(';'), QStringLiteral("I"),
                             r.vazio() ? std::vector<shell::CampoIntegracao>{} : camposLinha(r.primeira()),
                             QStringLiteral("MoviMen"));
    }
}

void excluiLotes(db::Conexao &cx, const DocumentoEntSai &doc, const QString &codProd)
{
    const bool saida = doc.tipo == QLatin1String("S");
    QString sql = saida ? QStringLiteral("DELETE FROM LOTEMOVBAIXA WHERE CODEMPRESA = :E AND TIPOMOV = '54' "
                                         "AND DOCUMENTO = :DOC AND DT_MOVIMENTO = :D")
                        : QStringLiteral("DELETE FROM LOTES WHERE CODEMPRESA = :E AND TIPOMOV = :T "
                                         "AND DOCUMENTO = :DOC AND DT_ENTRADA = :D");
    if (!codProd.isEmpty())
        sql += QStringLiteral(" AND CODPROD = :P");
    db::Comando c = cx.preparar(sql);
    c.bind(u"E", doc.empresa).bind(u"DOC", doc.documento).bind(u"D", doc.data);
    if (!saida)
        c.bind(u"T", FCodigoTipoMov(doc.tipo));
    if (!codProd.isEmpty())
        c.bind(u"P", codProd);
    c.executar();
}

void gravaLote(db::Conexao &cx, const DocumentoEntSai &doc, const Produto &p, const ItemEntSai &item)
{
    const LoteItem &l = *item.lote;
    if (doc.tipo == QLatin1String("S")) {
        cx.executar(
            QStringLiteral("INSERT INTO LOTEMOVBAIXA (CODEMPRESA, TIPOMOV, DOCUMENTO, CODPROD, CODLOTE, "
                           "CODCLIENTE, DT_MOVIMENTO, QUANTIDADE, DOCTOORIG) VALUES (:E, '54', :DOC, :P, "
                           ":L, '00000000', :D, :Q, :DOC)"),
            {{QStringLiteral("E"), doc.empresa},
             {QStringLiteral("DOC"), doc.documento},
             {QStringLiteral("P"), item.codProd},
             {QStringLiteral("L"), l.codLote},
             {QStringLiteral("D"), doc.data},
             {QStringLiteral("Q"), item.quantidade}});
        return;
    }
    cx.executar(QStringLiteral(
                    "INSERT INTO LOTES (CODEMPRESA, TIPOMOV, CODFORNEC, DOCUMENTO, CODPROD, CODLOTE, "
                    "DT_FABRICACAO, DT_VALIDADE, DT_ENTRADA, QUANTIDADE, PRECO, QTDEBAIXADA, CODFABR, "
                    "PERCGERMINACAO) VALUES (:E, :T, :F, :DOC, :P, :L, :DF, :DV, :D, :Q, :PR, :B, :FAB, :G)"),
                {{QStringLiteral("E"), doc.empresa},
                 {QStringLiteral("T"), FCodigoTipoMov(doc.tipo)},
                 {QStringLiteral("F"), p.principalFornec.trimmed()},
                 {QStringLiteral("DOC"), doc.documento},
                 {QStringLiteral("P"), item.codProd},
                 {QStringLiteral("L"), l.codLote},
                 {QStringLiteral("DF"), l.fabricacao.isValid() ? db::Valor(l.fabricacao) : db::Nulo},
                 {QStringLiteral("DV"), l.validade.isValid() ? db::Valor(l.validade) : db::Nulo},
                 {QStringLiteral("D"), doc.data},
                 {QStringLiteral("Q"), item.quantidade},
                 {QStringLiteral("PR"), item.valorUnit},
                 {QStringLiteral("B"), l.qtdeBaixada},
                 {QStringLiteral("FAB"), l.fabricante},
                 {QStringLiteral("G"), l.germinacao ? db::Valor(*l.germinacao) : db::Nulo}});
}

// What exits already took from the entry's own stored lot row of the product.
Decimal qtdeBaixadaLoteDocumento(db::Conexao &cx, const DocumentoEntSai &doc, const QString &codProd)
{
    if (doc.tipo == QLatin1String("S"))
        return {};
    const db::Resultado r = cx.consultar(
        QStringLiteral(
            "SELECT COALESCE(SUM(QTDEBAIXADA), 0) AS B FROM LOTES WHERE CODEMPRESA = :E AND TIPOMOV = :T "
            "AND DOCUMENTO = :DOC AND DT_ENTRADA = :D AND CODPROD = :P"),
        {{QStringLiteral("E"), doc.empresa},
         {QStringLiteral("T"), FCodigoTipoMov(doc.tipo)},
         {QStringLiteral("DOC"), doc.documento},
         {QStringLiteral("D"), doc.data},
         {QStringLiteral("P"), codProd}});
    return r.primeira().decimal(u"B");
}

QString movidaQueBloqueia(db::Conexao &cx, const DocumentoEntSai &doc, const QString &codProd,
                          QString &produto)
{
    QString sql =
        QStringLiteral("SELECT NUMSERIE, CODPROD FROM CONTSER WHERE CODEMPRESA = :E AND TIPOMOV = :T "
                       "AND DOCUMENTO = :DOC AND DT_MOVIMENTO = :D AND MOVATUAL = 'N'");
    if (!codProd.isEmpty())
        sql += QStringLiteral(" AND CODPROD = :P");
    db::Comando c = cx.preparar(sql);
    c.bind(u"E", doc.empresa)
        .bind(u"T", FCodigoTipoMov(doc.tipo))
        .bind(u"DOC", doc.documento)
        .bind(u"D", doc.data);
    if (!codProd.isEmpty())
        c.bind(u"P", codProd);
    const db::Resultado r = c.executar();
    if (r.vazio())
        return {};
    produto = r.primeira().texto(u"CODPROD").trimmed();
    return r.primeira().texto(u"NUMSERIE").trimmed();
}

// Rewrites the document's serials: stored ones no longer listed are removed (refused when they
// moved on), new ones inserted.
void gravaSeries(db::Conexao &cx, const shell::Sessao &sessao, const ConfigEntSai &cfg,
                 const DocumentoEntSai &doc)
{
    if (!cfg.controleSerie)
        return;
    const QString tipoMov = FCodigoTipoMov(doc.tipo);
    QSet<QString> listadas;
    for (const ItemEntSai &i : doc.itens)
        for (const QString &s : i.series)
            listadas.insert(i.codProd + QLatin1Char(';') + s.trimmed());
    const db::Resultado guardadas = cx.consultar(
        QStringLiteral("SELECT NUMSERIE, CODPROD, MOVATUAL, ULTIMOMOV FROM CONTSER WHERE CODEMPRESA = :E AND "
                       "TIPOMOV = :T AND DOCUMENTO = :DOC AND DT_MOVIMENTO = :D"),
        {{QStringLiteral("E"), doc.empresa},
         {QStringLiteral("T"), tipoMov},
         {QStringLiteral("DOC"), doc.documento},
         {QStringLiteral("D"), doc.data}});
    QSet<QString> existentes;
    for (const db::Linha &l : guardadas) {
        const QString serie = l.texto(u"NUMSERIE").trimmed();
        const QString prod = l.texto(u"CODPROD").trimmed();
        const QString par = prod + QLatin1Char(';') + serie;
        if (listadas.contains(par)) {
            existentes.insert(par);
            continue;
        }
        if (l.texto(u"MOVATUAL").trimmed() == QLatin1String("N"))
            throw shell::ErroNegocio(
                QStringLiteral(
                    "Não será possível excluir a série %1 do produto %2, pois ela já foi movimentada.")
                    .arg(serie, prod));
        cx.executar(
            QStringLiteral("DELETE FROM CONTSER WHERE CODEMPRESA = :E AND CODPROD = :P AND NUMSERIE = :S "
                           "AND TIPOMOV = :T AND ULTIMOMOV = :U"),
            {{QStringLiteral("E"), doc.empresa},
             {QStringLiteral("P"), prod},
             {QStringLiteral("S"), serie},
             {QStringLiteral("T"), tipoMov},
             {QStringLiteral("U"), l.inteiro(u"ULTIMOMOV")}});
    }
    const bool integra = integraEntSai(cx, sessao);
    for (const ItemEntSai &i : doc.itens)
        for (const QString &s : i.series) {
            const QString serie = s.trimmed();
            if (serie.isEmpty() || existentes.contains(i.codProd + QLatin1Char(';') + serie))
                continue;
            // The serial's current movement locked and the serial checked again in this
            // transaction: another workstation's exit saved after the typing check shows here (or
            // holds the lock and refuses this save), so a serial never leaves twice.
            cx.consultar(
                QStringLiteral("SELECT NUMSERIE FROM CONTSER WHERE CODEMPRESA = :E AND CODPROD = :P AND "
                               "NUMSERIE = :S AND MOVATUAL = 'S' WITH LOCK"),
                {{QStringLiteral("E"), doc.empresa},
                 {QStringLiteral("P"), i.codProd},
                 {QStringLiteral("S"), serie}});
            if (const QString m = FValidaSerie(cx, cfg, doc, i.codProd, serie); !m.isEmpty())
                throw shell::ErroNegocio(m);
            cx.executar(
                QStringLiteral("INSERT INTO CONTSER (NUMSERIE, CODPROD, CODEMPRESA, TIPOMOV, DOCUMENTO, "
                               "CODIGOAGENTE, DT_MOVIMENTO) VALUES (:S, :P, :E, :T, :DOC, :A, :D)"),
                {{QStringLiteral("S"), serie},
                 {QStringLiteral("P"), i.codProd},
                 {QStringLiteral("E"), doc.empresa},
                 {QStringLiteral("T"), tipoMov},
                 {QStringLiteral("DOC"), doc.documento},
                 {QStringLiteral("A"), kAgente},
                 {QStringLiteral("D"), doc.data}});
            if (integra) {
                const db::Resultado r = cx.consultar(
                    QStringLiteral(
                        "SELECT * FROM CONTSER WHERE NUMSERIE = :S AND CODPROD = :P AND CODEMPRESA = :E "
                        "AND TIPOMOV = :T AND DOCUMENTO = :DOC"),
                    {{QStringLiteral("S"), serie},
                     {QStringLiteral("P"), i.codProd},
                     {QStringLiteral("E"), doc.empresa},
                     {QStringLiteral("T"), tipoMov},
                     {QStringLiteral("DOC"), doc.documento}});
                shell::PGravaMvInteg(cx, QStringLiteral("CONTSER"),
                                     serie + QLatin1Char(';') + i.codProd + QLatin1Char(';') + doc.empresa +
                                         QLatin1Char(';') + tipoMov + QLatin1Char(';'),
                                     QStringLiteral("I"), camposLinha(r.primeira()),
                                     QStringLiteral("ContSer"));
            }
        }
}

void gravaItens(db::Conexao &cx, const shell::Sessao &sessao, const ConfigEntSai &cfg,
                const DocumentoEntSai &doc, const QString &modo, std::vector<shell::Aviso> &avisos)
{
    const bool usaLogDoc = shell::FUsarLog(cx);
    const bool integra = integraEntSai(cx, sessao);
    const bool inclusao = modo == QLatin1String("I");
    for (std::size_t n = 0; n < doc.itens.size(); ++n) {
        const ItemEntSai &item = doc.itens[n];
        if (item.codProd.trimmed().isEmpty())
            continue;
        const std::optional<Produto> lido = produtos::FLeProduto(cx, item.codProd);
        if (!lido)
            throw shell::ErroNegocio(shell::kMsgCodigoNaoCadastrado);
        const Produto &p = *lido;
        const bool existia = !leLinhaMvEntSai(cx, doc, item.codProd, item.codGrade).vazio();
        const Decimal quantidadeAntes =
            existia ? leLinhaMvEntSai(cx, doc, item.codProd, item.codGrade).primeira().decimal(u"QUANTIDADE")
                    : Decimal();
        if (existia)
            cx.executar(
                QStringLiteral("UPDATE MVENTSAI SET QUANTIDADE = :Q, VALORUNIT = :V WHERE CODEMPRESA = :E "
                               "AND DT_MOVIMENTO = :D AND TIPOMOV = :T AND DOCUMENTO = :DOC AND CODPROD = :P "
                               "AND CODGRADE = :G"),
                {{QStringLiteral("Q"), item.quantidade},
                 {QStringLiteral("V"), item.valorUnit},
                 {QStringLiteral("E"), doc.empresa},
                 {QStringLiteral("D"), doc.data},
                 {QStringLiteral("T"), doc.tipo},
                 {QStringLiteral("DOC"), doc.documento},
                 {QStringLiteral("P"), item.codProd},
                 {QStringLiteral("G"), item.codGrade}});
        else
            try {
                cx.executar(
                    QStringLiteral(
                        "INSERT INTO MVENTSAI (CODEMPRESA, DT_MOVIMENTO, TIPOMOV, DOCUMENTO, CODPROD, "
                        "CODGRADE, QUANTIDADE, VALORUNIT) VALUES (:E, :D, :T, :DOC, :P, :G, :Q, :V)"),
                    {{QStringLiteral("E"), doc.empresa},
                     {QStringLiteral("D"), doc.data},
                     {QStringLiteral("T"), doc.tipo},
                     {QStringLiteral("DOC"), doc.documento},
                     {QStringLiteral("P"), item.codProd},
                     {QStringLiteral("G"), item.codGrade},
                     {QStringLiteral("Q"), item.quantidade},
                     {QStringLiteral("V"), item.valorUnit}});
            } catch (const db::ErroChaveDuplicada &) {
                // Another workstation saved this number a moment before.
                throw RecusaDocumento(QStringLiteral("Documento já cadastrado!"));
            }
        if (usaLogDoc)
            shell::PGravaMovLog(cx, sessao, QStringLiteral("MvEntSai"),
                                chaveLog(doc, item.codProd, item.codGrade),
                                inclusao ? QStringLiteral("I") : QStringLiteral("A"));
        if (integra)
            shell::PGravaMvInteg(
                cx, inclusao ? QStringLiteral("MVENTSAI") : QStringLiteral("MvEntSai"),
                chaveMvEntSai(doc, item.codProd, item.codGrade),
                existia ? QStringLiteral("A") : QStringLiteral("I"),
                camposLinha(leLinhaMvEntSai(cx, doc, item.codProd, item.codGrade).primeira()),
                QStringLiteral("MvEntSai"));
        // A changed row hands the ledger its new quantity in full: the writer's "A" replaces it.
        (void)quantidadeAntes;
        const Decimal convertida = FConverteQuantidadeEntSai(cx, item.codProd, doc.tipo, item.quantidade);
        gravaLedger(cx, sessao, cfg, doc, p, item.codProd, item.codGrade, convertida, item.valorUnit,
                    existia ? QStringLiteral("A") : QStringLiteral("I"), avisos);
        if (n == 0)
            excluiLotes(cx, doc, {});
        if (usaLote(cfg, p) && item.lote)
            gravaLote(cx, doc, p, item);
        else if (usaLote(cfg, p) && item.semLote)
            shell::PGravaMovLog(cx, sessao, QStringLiteral("MVLOTE"), doc.documento + doc.tipo + item.codProd,
                                modo);
    }
}

// The ledger check after the save: the product actually moved and the quantity it received.
void confereDocumento(db::Conexao &cx, const shell::Sessao &sessao, const ConfigEntSai &cfg,
                      const DocumentoEntSai &doc)
{
    if (!cfg.checaGravacao)
        return;
    const DocumentoEntSai gravado = FCarregaDocumento(cx, doc.empresa, doc.data, doc.tipo, doc.documento);
    for (const ItemEntSai &item : gravado.itens) {
        const Produto p = produtos::FLeProduto(cx, item.codProd).value_or(Produto{});
        const Decimal convertida = FConverteQuantidadeEntSai(cx, item.codProd, doc.tipo, item.quantidade);
        const AlvoLedger alvo = alvoLedger(cx, cfg, p, item, doc.tipo, convertida);
        ConferenciaMvGeral c;
        c.codEmpresa = doc.empresa;
        c.tipoAgente = QStringLiteral("A");
        c.codigoAgente = kAgente;
        c.codProd = alvo.codProd;
        c.codGrade = gradeLedger(p, item.codGrade);
        c.tipoMov = FCodigoTipoMov(doc.tipo);
        c.documento = doc.documento;
        c.quantidadeEsperada = alvo.quantidade;
        c.confereSeries = usaSeries(cfg, p) && alvo.codProd == item.codProd;
        c.pastaPrograma = sessao.DiretorioExecutavel;
        PConfereMvGeral(cx, c);
    }
}

// The stock an exit takes (and an entry being altered gives up), checked under the grades' locks
// of the document's transaction: what another workstation took a moment ago shows here.
void validaEstoqueDocumento(db::Conexao &cx, const ConfigEntSai &cfg, const DocumentoEntSai &doc,
                            const QString &modo)
{
    const bool saida = doc.tipo == QLatin1String("S");
    if (!saida && !(doc.tipo == QLatin1String("E") && modo == QLatin1String("A")))
        return;
    for (const ItemEntSai &item : doc.itens) {
        if (item.codProd.trimmed().isEmpty())
            continue;
        const VerificacaoEstoque v = FValidaEstoque(cx, cfg, doc, item, !saida);
        if (v.recusada())
            throw RecusaDocumento(v.texto);
        if (const QString m = FValidaLoteSaida(cx, doc, item); !m.isEmpty())
            throw RecusaDocumento(m);
    }
}

void validaItensParaGravar(db::Conexao &cx, const shell::Sessao &sessao, const ConfigEntSai &cfg,
                           const DocumentoEntSai &doc, const QString &modo)
{
    if (const QString m = FValidaTipoMov(cfg, doc.tipo); !m.isEmpty())
        throw shell::ErroNegocio(m);
    bool algum = false;
    QSet<QString> seriesDoDocumento;
    for (const ItemEntSai &item : doc.itens) {
        if (item.codProd.trimmed().isEmpty())
            continue;
        algum = true;
        if (const shell::Recusa r = FValidaProdutoEntSai(cx, item.codProd))
            throw shell::ErroNegocio(r.texto);
        const Produto p = produtos::FLeProduto(cx, item.codProd).value_or(Produto{});
        if (p.grade != 0 && item.codGrade.trimmed().isEmpty())
            throw shell::ErroNegocio(
                QStringLiteral("Produto %1 está sem Grade Selecionada!").arg(item.codProd));
        if (item.quantidade <= Decimal())
            throw shell::ErroNegocio(
                QStringLiteral("Quantidade inválida para o produto %1!").arg(item.codProd));
        if (usaSeries(cfg, p)) {
            for (const QString &s : item.series) {
                // Two rows of one product (two grades) may not carry the same unit either.
                const QString par = item.codProd + QLatin1Char(';') + s.trimmed();
                if (!s.trimmed().isEmpty() && seriesDoDocumento.contains(par))
                    throw shell::ErroNegocio(kMsgSerieJaDigitada);
                seriesDoDocumento.insert(par);
                if (const QString m = FValidaSerie(cx, cfg, doc, item.codProd, s); !m.isEmpty())
                    throw shell::ErroNegocio(m);
            }
            if (Decimal(int(item.series.size())) != item.quantidade)
                throw shell::ErroNegocio(
                    QStringLiteral("Números de série do produto %1 não conferem com a quantidade informada.")
                        .arg(item.codProd));
        }
        if (usaLote(cfg, p) && !item.lote) {
            if (!item.semLote || !shell::FUsuarioAcessoTotal(sessao.UsuarioAtual))
                throw shell::ErroNegocio(estoque::kMsgLoteEmBranco);
        }
        if (usaLote(cfg, p) && item.lote)
            if (const QString m = FValidaDatasLote(item.lote->fabricacao, item.lote->validade); !m.isEmpty())
                throw shell::ErroNegocio(m);
        if (modo == QLatin1String("A") && usaLote(cfg, p))
            if (const Decimal baixada = qtdeBaixadaLoteDocumento(cx, doc, item.codProd);
                item.quantidade < baixada)
                throw shell::ErroNegocio(
                    QStringLiteral(
                        "A quantidade do produto %1 não pode ser menor que %2, pois essa quantidade "
                        "do lote informado no documento já foi movimentada!")
                        .arg(item.codProd,
                             shell::FFormataNumero(shell::FMascaraDecimais(cfg.decimaisQtde), baixada)
                                 .trimmed()));
    }
    if (!algum)
        throw shell::ErroNegocio(
            QStringLiteral("Atenção!\rÉ necessário ao menos um item selecionado para movimentação!"));
    if (const QString m = FRecusaFechamento(cfg, doc.data, false); !m.isEmpty())
        throw shell::ErroNegocio(m);
}

} // namespace

QString FCodigoTipoMov(const QString &tipo)
{
    if (tipo == QLatin1String("E"))
        return QStringLiteral("05");
    if (tipo == QLatin1String("C"))
        return QStringLiteral("13");
    if (tipo == QLatin1String("S"))
        return QStringLiteral("54");
    return {};
}

std::optional<Decimal> FLeNumeroEntSai(const QString &texto, int decimais)
{
    if (texto.trimmed().isEmpty())
        return Decimal();
    return shell::FLeNumeroDigitado(texto, decimais);
}

ConfigEntSai FCarregaConfigEntSai(db::Conexao &cx)
{
    ConfigEntSai c;
    const db::Resultado f = cx.consultar(QStringLiteral("SELECT * FROM PARAFAT"));
    if (!f.vazio()) {
        const db::Linha &l = f.primeira();
        c.decimaisQtde = int(l.inteiro(u"DECIMAISQTDEENT"));
        c.decimaisVlr = l.nulo(u"DECIMAISVLRENT") ? 2 : int(l.inteiro(u"DECIMAISVLRENT"));
        c.controleSerie = sim(l, u"CONTROLESERIE");
        c.controleLote = sim(l, u"CONTROLELOTE");
        c.baixaEntradaProdBaixa = sim(l, u"BAIXAENTRADAPRODBAIXA");
        c.infPCustoEntSai = l.texto(u"INFPCUSTOENTSAI").trimmed();
        c.mudaData = sim(l, u"MUDADATAES");
        c.soCompras = sim(l, u"ENTSAISOCOMPRAS");
        c.validarEstoque = sim(l, u"VALIDARESTOQUE");
        c.checaGravacao = sim(l, u"CHECAGRVESTENTSAI");
        c.dtMovBloqueio = l.data(u"DT_MOVBLOQUEIO");
        c.tamanhoSerial = int(l.inteiro(u"TAMANHOSERIAL"));
        c.avisaNaoExisteLote = l.temColuna(u"AVISANAOEXISTELOTE") && l.inteiro(u"AVISANAOEXISTELOTE") != 0;
    }
    QString erro;
    c.estoqueEmTransito = FLeEstoqueEmTransito(cx, erro);
    c.obrigaFabricanteLote =
        shell::FValorParametro(cx, QStringLiteral("PARATLM"), QStringLiteral("OBRIGAFABRICANTELOTE"))
            .trimmed() == QLatin1String("S");
    const db::Resultado x =
        cx.consultar(QStringLiteral("SELECT CONTACOMPRAUSADO, CONTAESTORNOUSADO FROM PARACXA"));
    if (!x.vazio()) {
        c.contaCompraUsado = x.primeira().texto(u"CONTACOMPRAUSADO").trimmed();
        c.contaEstornoUsado = x.primeira().texto(u"CONTAESTORNOUSADO").trimmed();
    }
    return c;
}

void PGravaConfigEntSai(db::Conexao &cx, const ConfigEntSai &cfg)
{
    const auto sn = [](bool b) { return b ? QStringLiteral("S") : QStringLiteral("N"); };
    const auto conta = [](const QString &c) {
        return c.trimmed().isEmpty() ? db::Valor() : db::Valor(c.trimmed());
    };
    db::Transacao t(cx);
    const db::ListaParametros contas{{QStringLiteral("C"), conta(cfg.contaCompraUsado)},
                                     {QStringLiteral("E"), conta(cfg.contaEstornoUsado)}};
    if (cx.executar(QStringLiteral("UPDATE PARACXA SET CONTACOMPRAUSADO = :C, CONTAESTORNOUSADO = :E"),
                    contas) == 0)
        cx.executar(
            QStringLiteral("INSERT INTO PARACXA (CONTACOMPRAUSADO, CONTAESTORNOUSADO) VALUES (:C, :E)"),
            contas);
    cx.executar(
        QStringLiteral("UPDATE PARAFAT SET ENTSAISOCOMPRAS = :SO, INFPCUSTOENTSAI = :PC, MUDADATAES = :MD, "
                       "BAIXAENTRADAPRODBAIXA = :BX"),
        {{QStringLiteral("SO"), sn(cfg.soCompras)},
         {QStringLiteral("PC"), sn(cfg.infPCustoEntSai == QLatin1String("S"))},
         {QStringLiteral("MD"), sn(cfg.mudaData)},
         {QStringLiteral("BX"), sn(cfg.baixaEntradaProdBaixa)}});
    t.confirmar();
}

bool FLeEstoqueEmTransito(db::Conexao &cx, QString &erro)
{
    erro.clear();
    try {
        return shell::FValorParametro(cx, QStringLiteral("PARATLM"), QStringLiteral("ESTOQUEEMTRANSITO"))
                   .trimmed() == QLatin1String("S");
    } catch (const db::ErroBanco &e) {
        erro = QStringLiteral("Ocorreu um erro na busca de dados.\rMotivo: ") + e.mensagem() +
               QStringLiteral("\r") + QStringLiteral("Atualize a Base de Dados.");
        return false;
    }
}

bool FSemMovimentos(db::Conexao &cx, const QString &empresa)
{
    return cx
        .consultar(QStringLiteral("SELECT FIRST 1 CODEMPRESA FROM MVENTSAI WHERE CODEMPRESA = :E"),
                   {{QStringLiteral("E"), empresa}})
        .vazio();
}

QString FValidaAlteracaoProdutos(db::Conexao &cx, const DocumentoEntSai &doc)
{
    for (const ItemEntSai &i : doc.itens) {
        const std::optional<Produto> p = produtos::FLeProduto(cx, i.codProd);
        if (p && p->ativo.trimmed() == QLatin1String("N"))
            return QStringLiteral(
                       "Não é possível alterar movimentos com produtos bloqueados.\rProduto bloqueado: ") +
                   i.codProd + QStringLiteral(" - ") + p->descricao.trimmed() + QStringLiteral(".");
    }
    return {};
}

shell::Recusa FValidaNumero(const QString &texto)
{
    const QString t = texto.trimmed();
    for (const QChar c : t)
        if (!c.isDigit() && c != QLatin1Char(',') && c != QLatin1Char('.'))
            return shell::Recusa::de(QStringLiteral("Número inválido."));
    if (t.count(QLatin1Char(',')) > 1)
        return shell::Recusa::de(QStringLiteral("Número inválido."));
    if (t.section(QLatin1Char(','), 0, 0).size() >= 8)
        return shell::Recusa::de(QStringLiteral("Número inválido!"), {}, shell::TipoMensagem::Informacao);
    return {};
}

EstoqueItemEntSai FEstoqueItemEntSai(db::Conexao &cx, const QString &empresa, const QString &codProd,
                                     const QString &codGrade)
{
    const db::Resultado r = cx.consultar(
        QStringLiteral("SELECT ESTOQUE, QUANTBLOQUEADA, PRECOCUSTO FROM COMPPROD WHERE CODPROD = :P AND "
                       "CODEMPRESA = :E AND CODGRADE = :G"),
        {{QStringLiteral("P"), codProd},
         {QStringLiteral("E"), empresa},
         {QStringLiteral("G"),
          codGrade.isEmpty() ? QStringLiteral("0000") : shell::FZeroEsquerda(codGrade, 4)}});
    if (r.vazio())
        return {};
    const db::Linha &l = r.primeira();
    return {l.decimal(u"ESTOQUE") - l.decimal(u"QUANTBLOQUEADA"), l.decimal(u"ESTOQUE"),
            l.decimal(u"PRECOCUSTO")};
}

QString FAvisoProdutoBaixa(db::Conexao &cx, const ConfigEntSai &cfg, const QString &tipo,
                           const QString &codProd)
{
    if (tipo != QLatin1String("E") || cfg.baixaEntradaProdBaixa)
        return {};
    const std::optional<Produto> p = produtos::FLeProduto(cx, codProd);
    if (!p || p->codProdBaixa.trimmed().isEmpty())
        return {};
    return QStringLiteral("O produto informado baixa estoque no produto ") + p->codProdBaixa.trimmed() +
           QStringLiteral(" com fator de conversão ") +
           p->fatorConvBaixa.normalizado().texto().replace(u'.', u',') + QStringLiteral(" ") +
           p->multDivBaixa.trimmed() + QStringLiteral(".") + QStringLiteral("\r") +
           QStringLiteral(
               "Esta movimentação não será feita para o produto a baixar e sim para o produto informado!");
}

bool FMovimentaProduto(db::Conexao &cx, const QString &outro, const QString &codProd)
{
    const std::optional<Produto> p = produtos::FLeProduto(cx, outro);
    return p && !codProd.isEmpty() && p->codProdBaixa.trimmed() == codProd;
}

QString FRecusaQuantidadeSeries(int series, const Decimal &quantidade, bool naQuantidade)
{
    if (Decimal(series) <= shell::FArredonda(0, quantidade))
        return {};
    const QString n = QString::number(series);
    if (naQuantidade)
        return QStringLiteral("Este produto já possui ") + n +
               QStringLiteral(" nº(s) de série digitado(s).") + QStringLiteral("\r") +
               QStringLiteral("Sua quantidade mínima é : ") + n + QStringLiteral(".") + QStringLiteral("\r") +
               QStringLiteral(
                   "Para alterar a quantidade do produto, exclua primeiro a(s) série(s) digitada(s).");
    return QStringLiteral("Este produto já possui ") + n + QStringLiteral(" nº(s) de série digitado(s)!") +
           QStringLiteral("\r") + QStringLiteral("Sua quantidade mínima é, portanto, ") + n +
           QStringLiteral("!");
}

bool FLoteJaLancado(db::Conexao &cx, const DocumentoEntSai &doc, const QString &codProd,
                    const QString &codLote)
{
    if (doc.tipo == QLatin1String("S"))
        return false;
    return !cx.consultar(
                  QStringLiteral("SELECT FIRST 1 CODLOTE FROM LOTES WHERE CODEMPRESA = :E AND CODPROD = "
                                 ":P AND CODLOTE = :L AND TIPOMOV = :T AND DOCUMENTO = :DOC AND "
                                 "QUANTIDADE - COALESCE(QTDEBAIXADA, 0) > 0"),
                  {{QStringLiteral("E"), doc.empresa},
                   {QStringLiteral("P"), codProd},
                   {QStringLiteral("L"), codLote.trimmed()},
                   {QStringLiteral("T"), FCodigoTipoMov(doc.tipo)},
                   {QStringLiteral("DOC"), doc.documento}})
                .vazio();
}

std::vector<LoteDisponivel> FLotesDisponiveis(db::Conexao &cx, const QString &empresa, const QString &codProd,
                                              const QString &codLote)
{
    QString sql = QStringLiteral(
        "SELECT CODLOTE, DT_FABRICACAO, DT_VALIDADE, SUM(QUANTIDADE) AS Q, SUM(COALESCE(QTDEBAIXADA, 0)) AS "
        "B "
        "FROM LOTES WHERE CODEMPRESA = :E AND CODPROD = :P AND QUANTIDADE - COALESCE(QTDEBAIXADA, 0) > 0");
    if (!codLote.trimmed().isEmpty())
        sql += QStringLiteral(" AND CODLOTE = :L");
    sql += QStringLiteral(" GROUP BY CODLOTE, DT_FABRICACAO, DT_VALIDADE ORDER BY CODLOTE");
    db::Comando c = cx.preparar(sql);
    c.bind(u"E", empresa).bind(u"P", codProd);
    if (!codLote.trimmed().isEmpty())
        c.bind(u"L", codLote.trimmed());
    std::vector<LoteDisponivel> lotes;
    for (const db::Linha &l : c.executar())
        lotes.push_back({l.texto(u"CODLOTE").trimmed(), l.data(u"DT_FABRICACAO"), l.data(u"DT_VALIDADE"),
                         l.decimal(u"Q") - l.decimal(u"B")});
    return lotes;
}

QString FValidaContaCaixa(db::Conexao &cx, const QString &conta, const QString &dc)
{
    const QString c = conta.trimmed();
    if (c.isEmpty() || c.size() > 7)
        return shell::kMsgContaCaixaNaoCadastradaInvalida;
    const db::Resultado r =
        cx.consultar(QStringLiteral("SELECT CONTACX FROM PCONTAS WHERE CONTACX = :C AND DC = :DC"),
                     {{QStringLiteral("C"), c}, {QStringLiteral("DC"), dc}});
    if (r.vazio())
        return shell::kMsgContaCaixaNaoCadastradaInvalida;
    if (c.size() <= 6)
        return shell::kMsgContaCaixaDeveSerAnalitica;
    return {};
}

QString FValidaTipoMov(const ConfigEntSai &cfg, const QString &tipo)
{
    const QString t = tipo.trimmed().toUpper();
    if (t.isEmpty())
        return QStringLiteral("O tipo do movimento não pode ficar em branco.");
    if (t != QLatin1String("E") && t != QLatin1String("S") && !(t == QLatin1String("C") && cfg.controleSerie))
        return shell::kMsgTipoInvalido;
    if (t != QLatin1String("C") && cfg.soCompras)
        return QStringLiteral("O sistema está configurado para permitir somente compras!");
    return {};
}

QString FValidaDocumento(db::Conexao &cx, const ConfigEntSai &cfg, const QString &modo,
                         const DocumentoEntSai &doc)
{
    if (doc.documento.trimmed().isEmpty())
        return shell::kMsgDocumentoEmBranco;
    QString sql =
        QStringLiteral("SELECT FIRST 1 TIPOMOV FROM MVENTSAI WHERE CODEMPRESA = :E AND TIPOMOV = :T "
                       "AND DOCUMENTO = :DOC");
    if (!cfg.controleSerie)
        sql += QStringLiteral(" AND DT_MOVIMENTO = :D");
    db::Comando c = cx.preparar(sql);
    c.bind(u"E", doc.empresa).bind(u"T", doc.tipo).bind(u"DOC", doc.documento);
    if (!cfg.controleSerie)
        c.bind(u"D", doc.data);
    const bool achou = !c.executar().vazio();
    if (modo == QLatin1String("I"))
        return achou ? QStringLiteral("Documento já cadastrado!") : QString();
    if (!achou)
        return shell::kMsgDocumentoNaoCadastrado;
    if (modo == QLatin1String("A") && doc.tipo == QLatin1String("C"))
        return QStringLiteral("Não é permitido alterar documentos de compra!");
    return {};
}

std::vector<ChaveEntSai> FPesquisaEntSai(db::Conexao &cx, const QString &empresa, const QDate &dataIni,
                                         const QDate &dataFim, const QString &tipo)
{
    const bool periodo = dataIni.isValid() && dataFim.isValid();
    const QString t = tipo.trimmed().toUpper();
    const bool porTipo = !t.isEmpty() && t != QLatin1String("T");
    QString sql = QStringLiteral("SELECT DISTINCT CODEMPRESA, DT_MOVIMENTO, TIPOMOV, DOCUMENTO FROM MVENTSAI "
                                 "WHERE CODEMPRESA = :E");
    if (periodo)
        sql += QStringLiteral(" AND (DT_MOVIMENTO BETWEEN :D1 AND :D2)");
    if (porTipo)
        sql += QStringLiteral(" AND (TIPOMOV = :T)");
    sql += QStringLiteral(" ORDER BY DT_MOVIMENTO, TIPOMOV, DOCUMENTO");
    db::Comando c = cx.preparar(sql);
    c.bind(u"E", empresa);
    if (periodo)
        c.bind(u"D1", dataIni).bind(u"D2", dataFim);
    if (porTipo)
        c.bind(u"T", t);
    std::vector<ChaveEntSai> lista;
    for (const db::Linha &l : c.executar())
        lista.push_back({l.texto(u"CODEMPRESA").trimmed(), l.data(u"DT_MOVIMENTO"),
                         l.texto(u"TIPOMOV").trimmed(), l.texto(u"DOCUMENTO").trimmed()});
    return lista;
}

DocumentoEntSai FCarregaDocumento(db::Conexao &cx, const QString &empresa, const QDate &data,
                                  const QString &tipo, const QString &documento)
{
    DocumentoEntSai doc{empresa, data, tipo, documento, {}};
    const db::Resultado r = cx.consultar(
        QStringLiteral(
            "SELECT CODPROD, CODGRADE, QUANTIDADE, VALORUNIT FROM MVENTSAI WHERE CODEMPRESA = :E AND "
            "DT_MOVIMENTO = :D AND TIPOMOV = :T AND DOCUMENTO = :DOC ORDER BY CODPROD, CODGRADE"),
        {{QStringLiteral("E"), doc.empresa},
         {QStringLiteral("D"), data},
         {QStringLiteral("T"), tipo},
         {QStringLiteral("DOC"), documento}});
    for (const db::Linha &l : r) {
        ItemEntSai i;
        i.codProd = l.texto(u"CODPROD").trimmed();
        i.codGrade = l.texto(u"CODGRADE").trimmed();
        i.quantidade = l.decimal(u"QUANTIDADE");
        i.valorUnit = l.decimal(u"VALORUNIT");
        const db::Resultado s = cx.consultar(
            QStringLiteral(
                "SELECT NUMSERIE FROM CONTSER WHERE CODEMPRESA = :E AND TIPOMOV = :T AND DOCUMENTO = :DOC "
                "AND DT_MOVIMENTO = :D AND CODPROD = :P ORDER BY NUMSERIE"),
            {{QStringLiteral("E"), doc.empresa},
             {QStringLiteral("T"), FCodigoTipoMov(tipo)},
             {QStringLiteral("DOC"), documento},
             {QStringLiteral("D"), data},
             {QStringLiteral("P"), i.codProd}});
        for (const db::Linha &ls : s)
            i.series << ls.texto(u"NUMSERIE").trimmed();
        const db::Resultado lt =
            tipo == QLatin1String("S")
                ? cx.consultar(
                      QStringLiteral("SELECT CODLOTE FROM LOTEMOVBAIXA WHERE CODEMPRESA = :E AND TIPOMOV = "
                                     "'54' AND DOCUMENTO = :DOC AND DT_MOVIMENTO = :D AND CODPROD = :P"),
                      {{QStringLiteral("E"), doc.empresa},
                       {QStringLiteral("DOC"), documento},
                       {QStringLiteral("D"), data},
                       {QStringLiteral("P"), i.codProd}})
                : cx.consultar(
                      QStringLiteral("SELECT CODLOTE, DT_FABRICACAO, DT_VALIDADE, CODFABR, QTDEBAIXADA, "
                                     "PERCGERMINACAO FROM "
                                     "LOTES WHERE CODEMPRESA = :E AND TIPOMOV = :T AND DOCUMENTO = :DOC "
                                     "AND DT_ENTRADA = :D AND CODPROD = :P"),
                      {{QStringLiteral("E"), doc.empresa},
                       {QStringLiteral("T"), FCodigoTipoMov(tipo)},
                       {QStringLiteral("DOC"), documento},
                       {QStringLiteral("D"), data},
                       {QStringLiteral("P"), i.codProd}});
        if (!lt.vazio()) {
            const db::Linha &ll = lt.primeira();
            LoteItem lote;
            lote.codLote = ll.texto(u"CODLOTE").trimmed();
            if (ll.temColuna(u"DT_FABRICACAO")) {
                lote.fabricacao = ll.data(u"DT_FABRICACAO");
                lote.validade = ll.data(u"DT_VALIDADE");
                lote.fabricante = ll.texto(u"CODFABR").trimmed();
                lote.qtdeBaixada = ll.decimal(u"QTDEBAIXADA");
                if (!ll.nulo(u"PERCGERMINACAO"))
                    lote.germinacao = ll.decimal(u"PERCGERMINACAO");
            }
            i.lote = lote;
        }
        doc.itens.push_back(i);
    }
    return doc;
}

QString FNormalizaGrade(db::Conexao &cx, const QString &codProd, const QString &grade, QString &erro)
{
    erro.clear();
    const Produto p = produtos::FLeProduto(cx, codProd).value_or(Produto{});
    if (p.grade == 0 || p.grade == 2)
        return QStringLiteral("0000");
    const QString g = shell::FZeroEsquerda(grade.trimmed().left(4), 4);
    if (!produtos::FGradeCadastrada(cx, codProd, g)) {
        erro = QStringLiteral("Grade não cadastrada para este produto!");
        return {};
    }
    return g;
}

bool FNaoEhKit(db::Conexao &cx, const QString &codProd)
{
    return cx
        .consultar(QStringLiteral("SELECT FIRST 1 CODKIT FROM KITPADRAO WHERE CODKIT = :P"),
                   {{QStringLiteral("P"), shell::FZeroEsquerda(codProd, 6)}})
        .vazio();
}

shell::Recusa FValidaProdutoEntSai(db::Conexao &cx, const QString &codProd)
{
    shell::Recusa r;
    if (codProd.trimmed().isEmpty())
        return r;
    r.tipo = shell::TipoMensagem::Aviso;
    r.titulo = QStringLiteral("Atenção");
    const std::optional<Produto> p = produtos::FLeProduto(cx, shell::FZeroEsquerda(codProd, 6));
    if (!p)
        r.texto = shell::kMsgCodigoNaoCadastrado;
    else if (!FNaoEhKit(cx, p->codProd))
        r.texto = QStringLiteral("O produto ") + p->descricao.trimmed() +
                  QStringLiteral(" é um Kit e não pode haver movimentação do estoque!") +
                  QStringLiteral("\r") +
                  QStringLiteral("A movimentação deve ser feita apenas para seu(s) componente(s).");
    else if (p->ativo.trimmed() == QLatin1String("N"))
        r.texto = QStringLiteral("Produto desativado!");
    else if (p->prodBloqueado.trimmed() == QLatin1String("S"))
        r.texto = QStringLiteral("Produto bloqueado para movimentação!");
    return r;
}

QString FPerguntaSerieVendida(db::Conexao &cx, const DocumentoEntSai &doc, const QString &codProd,
                              const QString &serie)
{
    if (doc.tipo == QLatin1String("S") || serie.trimmed().isEmpty())
        return {};
    const db::Resultado r = cx.consultar(
        QStringLiteral("SELECT TIPOMOV, DOCUMENTO FROM CONTSER WHERE NUMSERIE = :S AND CODPROD = :P AND "
                       "CODEMPRESA = :E AND MOVATUAL = 'S'"),
        {{QStringLiteral("S"), serie.trimmed()},
         {QStringLiteral("P"), codProd},
         {QStringLiteral("E"), doc.empresa}});
    if (r.vazio() || r.primeira().texto(u"TIPOMOV").trimmed().toInt() <= 50)
        return {};
    return QStringLiteral("Este Nº de Série já foi vendido, para o Produto corrente, na saída ") +
           QLatin1Char('"') + r.primeira().texto(u"DOCUMENTO").trimmed() + QLatin1Char('"') +
           QStringLiteral(".") + QStringLiteral("\r") +
           QStringLiteral("Deseja entrar novamente com o mesmo?");
}

QString FValidaFabricanteLote(db::Conexao &cx, const ConfigEntSai &cfg, QString &codigo, bool exigido)
{
    if (codigo.trimmed().isEmpty()) {
        codigo.clear();
        return exigido && cfg.obrigaFabricanteLote ? QStringLiteral("É obrigatório informar o fabricante.")
                                                   : QString();
    }
    codigo = shell::FZeroEsquerda(codigo, 5);
    if (!shell::nomeCadastrado(cx, shell::pesquisaFabricantes(), codigo)) {
        codigo.clear();
        return shell::kMsgFabricanteNaoCadastradoPonto;
    }
    return {};
}

bool FSerieRepetida(const QStringList &series, int linha, const QString &serie)
{
    const QString s = serie.trimmed();
    if (s.isEmpty())
        return false;
    for (int i = 0; i < series.size(); ++i)
        if (i != linha && series[i].trimmed() == s)
            return true;
    return false;
}

VerificacaoEstoque FValidaEstoque(db::Conexao &cx, const ConfigEntSai &cfg, const DocumentoEntSai &doc,
                                  const ItemEntSai &item, bool retirando)
{
    if (!cfg.validarEstoque)
        return {};
    const Produto p = produtos::FLeProduto(cx, item.codProd).value_or(Produto{});
    const QString grade = gradeLedger(p, item.codGrade.isEmpty() ? QStringLiteral("0000") : item.codGrade);
    VerificacaoEstoque v;
    AlvoLedger alvo{item.codProd, item.quantidade};
    if (!p.codProdBaixa.trimmed().isEmpty() && p.fatorConvBaixa.zero())
        // Without a factor the product's own stock is what can be checked.
        v.avisa(QStringLiteral(
                    "ATENÇÃO: você colocou um produto para dar baixa em outro, mas,\rnão informou o fator "
                    "de conversão. O sistema dará a baixa no produto PRINCIPAL"),
                shell::TipoMensagem::Erro, QStringLiteral("Erro"));
    else
        alvo = alvoLedger(cx, cfg, p, item, QStringLiteral("S"), item.quantidade);
    const db::Resultado cp = cx.consultar(QStringLiteral("SELECT ESTOQUE, QUANTBLOQUEADA, ESTOQUEDISPONIVEL "
                                                         "FROM COMPPROD WHERE CODPROD = :P AND CODEMPRESA = "
                                                         ":E AND CODGRADE = :G"),
                                          {{QStringLiteral("P"), alvo.codProd},
                                           {QStringLiteral("E"), doc.empresa},
                                           {QStringLiteral("G"), grade}});
    const Decimal disponivel = cp.vazio()              ? Decimal()
                               : cfg.estoqueEmTransito ? cp.primeira().decimal(u"ESTOQUEDISPONIVEL")
                                                       : cp.primeira().decimal(u"ESTOQUE") -
                                                             cp.primeira().decimal(u"QUANTBLOQUEADA");
    // What this very document already moved counts back: a stored exit gave it away, a stored
    // entry brought it in.
    const db::Resultado guardada = leLinhaMvEntSai(cx, doc, item.codProd, item.codGrade);
    const Decimal q = guardada.vazio()
                          ? Decimal()
                          : FConverteQuantidadeEntSai(cx, item.codProd, doc.tipo,
                                                      guardada.primeira().decimal(u"QUANTIDADE"));
    const int casas = cfg.decimaisQtde;
    const QString mascara = QStringLiteral("###,###,##0.00");
    auto insuficiente = [&v](const QString &texto) {
        v.texto = texto;
        v.tipo = shell::TipoMensagem::Aviso;
        v.titulo = QStringLiteral("Atenção");
        return v;
    };
    if (doc.tipo == QLatin1String("S")) {
        const Decimal cobre = shell::FArredonda(casas, disponivel + q);
        if (cobre <= Decimal()) {
            v.texto = estoque::kMsgSemEstoqueProduto;
            v.tipo = shell::TipoMensagem::Informacao;
            v.titulo = QStringLiteral("Informação");
            v.semEstoque = true;
            return v;
        }
        if (shell::FArredonda(casas, alvo.quantidade) > cobre && q > Decimal())
            // A stored exit being raised.
            return insuficiente(QStringLiteral("Estoque do produto ") + item.codProd +
                                QStringLiteral(" insuficiente!"));
        if (shell::FArredonda(casas, alvo.quantidade) > cobre)
            return insuficiente(
                QStringLiteral(
                    "Estoque do produto %1 - %2 não é suficiente para movimentação do documento.\r"
                    "Estoque disponível: %3.\rQuantidade informada na movimentação do documento: %4.")
                    .arg(item.codProd, p.descricao.trimmed(),
                         shell::FFormataNumero(mascara, disponivel + q).trimmed(),
                         shell::FFormataNumero(mascara, item.quantidade).trimmed()));
        return v;
    }
    if (!retirando)
        return v;
    // An entry reduced or removed: what is left after taking the difference off may not go below 0.
    const Decimal nova = FConverteQuantidadeEntSai(cx, item.codProd, doc.tipo, item.quantidade);
    const Decimal apos = shell::FArredonda(casas, disponivel - q + nova);
    if (apos < Decimal())
        return insuficiente(
            QStringLiteral(
                "A quantidade máxima permitida para a alteração do produto %1 - %2 é %3 pois o mesmo "
                "já sofreu Movimentação.")
                .arg(item.codProd, p.descricao.trimmed(),
                     shell::FFormataNumero(mascara, disponivel).trimmed()));
    return v;
}

QString FValidaSerie(db::Conexao &cx, const ConfigEntSai &cfg, const DocumentoEntSai &doc,
                     const QString &codProd, const QString &serie)
{
    const QString s = serie.trimmed();
    if (s.isEmpty())
        return {};
    if (cfg.tamanhoSerial > 0 && s.size() > cfg.tamanhoSerial)
        return QStringLiteral("Número de série inválido!\rO tamanho máximo deste campo é %1 caracteres!")
            .arg(cfg.tamanhoSerial);
    if (doc.tipo == QLatin1String("S")) {
        const db::Resultado b = cx.consultar(
            QStringLiteral("SELECT FIRST 1 DATABLOQUEIO, TIPODOCRESERVA, DOCTORESERVA, MOVATUAL FROM CONTSER "
                           "WHERE CODPROD = :P AND NUMSERIE = :S"),
            {{QStringLiteral("P"), codProd}, {QStringLiteral("S"), s}});
        if (!b.vazio()) {
            const db::Linha &l = b.primeira();
            if (!l.nulo(u"DATABLOQUEIO"))
                return QStringLiteral("O nº de série %1 do produto está bloqueado!").arg(s);
            if (!l.texto(u"TIPODOCRESERVA").trimmed().isEmpty() &&
                l.texto(u"MOVATUAL").trimmed() == QLatin1String("S"))
                return QStringLiteral("O nº de série %1 do produto está reservado para o documento %2!")
                    .arg(s, l.texto(u"DOCTORESERVA").trimmed());
        }
    }
    const db::Resultado atual = cx.consultar(
        QStringLiteral(
            "SELECT TIPOMOV, DOCUMENTO, DT_MOVIMENTO FROM CONTSER WHERE NUMSERIE = :S AND CODPROD = :P "
            "AND CODEMPRESA = :E AND MOVATUAL = 'S'"),
        {{QStringLiteral("S"), s}, {QStringLiteral("P"), codProd}, {QStringLiteral("E"), doc.empresa}});
    const QString tipoMov = FCodigoTipoMov(doc.tipo);
    if (doc.tipo == QLatin1String("S")) {
        if (atual.vazio())
            return QStringLiteral("Número de série não cadastrado para o produto corrente!");
        const db::Linha &l = atual.primeira();
        const bool proprio = l.texto(u"TIPOMOV").trimmed() == tipoMov &&
                             l.texto(u"DOCUMENTO").trimmed() == doc.documento &&
                             l.data(u"DT_MOVIMENTO") == doc.data;
        if (l.texto(u"TIPOMOV").trimmed().toInt() > 50 && !proprio)
            return QStringLiteral("O Produto corrente já foi vendido com este nº de série na saída \"%1\"!")
                .arg(l.texto(u"DOCUMENTO").trimmed());
        return {};
    }
    if (atual.vazio())
        return {};
    const db::Linha &l = atual.primeira();
    const int mov = l.texto(u"TIPOMOV").trimmed().toInt();
    if (l.texto(u"TIPOMOV").trimmed() == tipoMov && l.texto(u"DOCUMENTO").trimmed() == doc.documento)
        return {};
    if (mov < 51)
        return (doc.tipo == QLatin1String("C") && mov == 7
                    ? QStringLiteral(
                          "O Produto corrente já foi permutado com este Nº de Série no Pedido \"%1\"!")
                    : QStringLiteral(
                          "O Produto corrente já está utilizando este nº de série na entrada \"%1\"!"))
            .arg(l.texto(u"DOCUMENTO").trimmed());
    return {};
}

QStringList FNumeraSeries(const QString &primeiro, const QString &ultimo, int linhas, int tamanhoSerial,
                          QString &titulo, QString &erro)
{
    titulo.clear();
    erro.clear();
    const QString a = primeiro.trimmed();
    const QString b = ultimo.trimmed();
    if (a.isEmpty() || b.isEmpty())
        return {};
    if (tamanhoSerial > 0 && (a.size() > tamanhoSerial || b.size() > tamanhoSerial)) {
        titulo = QStringLiteral("Operação Abortada");
        erro = QStringLiteral(
                   "Impossível continuar, a quantidade de caracteres do número informado exede o máximo "
                   "de %1!")
                   .arg(tamanhoSerial);
        return {};
    }
    bool okA = false;
    bool okB = false;
    const qlonglong de = a.toLongLong(&okA);
    const qlonglong ate = b.toLongLong(&okB);
    if (!okA || !okB || shell::FSomenteNumeros(a) != a || shell::FSomenteNumeros(b) != b) {
        titulo = QStringLiteral("Dados Inválidos");
        erro = QStringLiteral("O valor digitado não é um número inteiro válido!");
        return {};
    }
    if (ate - de + 1 > linhas) {
        titulo = QStringLiteral("Alerta");
        erro = QStringLiteral("O número de série final é maior que a quantidade de itens informados!");
        return {};
    }
    QStringList r;
    for (qlonglong v = de; v <= ate; ++v)
        r << QString::number(v);
    return r;
}

QString FValidaDatasLote(const QDate &fabricacao, const QDate &validade)
{
    if (fabricacao.isValid() && validade.isValid() && fabricacao > validade)
        return QStringLiteral("Data de Validade não pode ser menor que data da Fabricação.");
    return {};
}

Decimal FSaldoLote(db::Conexao &cx, const DocumentoEntSai &doc, const QString &codProd,
                   const QString &codLote)
{
    const db::Resultado a = cx.consultar(
        QStringLiteral(
            "SELECT COALESCE(SUM(QUANTIDADE - COALESCE(QTDEBAIXADA, 0)), 0) AS SALDO FROM LOTES WHERE "
            "CODEMPRESA = :E AND CODPROD = :P AND CODLOTE = :L"),
        {{QStringLiteral("E"), doc.empresa}, {QStringLiteral("P"), codProd}, {QStringLiteral("L"), codLote}});
    const db::Resultado b = cx.consultar(
        QStringLiteral(
            "SELECT COALESCE(SUM(QUANTIDADE), 0) AS Q FROM LOTEMOVBAIXA WHERE CODEMPRESA = :E AND TIPOMOV "
            "= '54' AND DOCUMENTO = :DOC AND CODPROD = :P AND CODLOTE = :L"),
        {{QStringLiteral("E"), doc.empresa},
         {QStringLiteral("DOC"), doc.documento},
         {QStringLiteral("P"), codProd},
         {QStringLiteral("L"), codLote}});
    return a.primeira().decimal(u"SALDO") + b.primeira().decimal(u"Q");
}

QString FValidaLoteSaida(db::Conexao &cx, const DocumentoEntSai &doc, const ItemEntSai &item)
{
    if (doc.tipo != QLatin1String("S") || !item.lote)
        return {};
    const Decimal saldo = FSaldoLote(cx, doc, item.codProd, item.lote->codLote);
    if (item.quantidade > saldo)
        return QStringLiteral(
                   "Quantidade lançada é maior que quantidade disponível em Lote.\rTotal disponível em "
                   "lote: %1")
            .arg(saldo.normalizado().texto().replace(QLatin1Char('.'), QLatin1Char(',')));
    return {};
}

QString FValidaLoteQuantidade(db::Conexao &cx, const ConfigEntSai &cfg, const DocumentoEntSai &doc,
                              const ItemEntSai &item, const QString &digitado)
{
    if (doc.tipo != QLatin1String("S") || !item.lote)
        return {};
    const Decimal saldo = FSaldoLote(cx, doc, item.codProd, item.lote->codLote);
    if (item.quantidade <= saldo)
        return {};
    return QStringLiteral("Quantidade lançada é maior que a quantidade disponível no Lote.\rTotal disponível "
                          "no lote: ") +
           shell::FFormataNumero(shell::FMascaraDecimais(cfg.decimaisQtde), saldo).trimmed() +
           QStringLiteral("\r") + QStringLiteral("Quantidade informada no documento: ") + digitado.trimmed() +
           QStringLiteral(".");
}

Decimal FTotalDocumento(const ConfigEntSai &cfg, const DocumentoEntSai &doc)
{
    Decimal total;
    for (const ItemEntSai &i : doc.itens)
        if (!i.codProd.trimmed().isEmpty())
            total += i.quantidade * i.valorUnit;
    return shell::FArredonda(cfg.decimaisVlr, total);
}

Decimal FConverteQuantidadeEntSai(db::Conexao &cx, const QString &codProd, const QString &tipo,
                                  const Decimal &quantidade)
{
    if (tipo == QLatin1String("S"))
        return quantidade;
    const std::optional<Produto> p = produtos::FLeProduto(cx, codProd);
    if (!p)
        return quantidade;
    if (p->unidadeEnt.trimmed() == p->unidadeSaida.trimmed())
        return quantidade;
    const Decimal fator = p->fatorConversao;
    if (fator.zero())
        return quantidade;
    const QString md = p->multDivide.trimmed();
    if (md == QLatin1String("M"))
        return quantidade * fator;
    if (md == QLatin1String("D"))
        return quantidade.dividido(fator, 4);
    return quantidade;
}

QString FRecusaFechamento(const ConfigEntSai &cfg, const QDate &data, bool exclusao)
{
    if (!data.isValid() || !cfg.dtMovBloqueio.isValid() || data > cfg.dtMovBloqueio)
        return {};
    return exclusao ? QStringLiteral(
                          "Atenção!\rA data da movimentação atual está inferior a data do fechamento de "
                          "estoque.\rO sistema não irá excluir esta movimentação.")
                    : QStringLiteral(
                          "Atenção!\rA data da movimentação atual está inferior a data do fechamento de "
                          "estoque.\rO sistema não irá gravar esta movimentação.");
}

namespace {

// A document's write is one unit of work (in the caller's transaction when there is one, else in
// its own, run again whole after a lock conflict); any other failure rolls back and reaches the
// clerk as `aviso` makes it of the failure's text.
// The clerk reads what went wrong in words, never the engine's own text.
QString motivoDoBanco(const std::exception &e)
{
    if (dynamic_cast<const db::ErroChaveDuplicada *>(&e))
        return QStringLiteral("Outra estação gravou um registro deste documento ao mesmo tempo.\rConfira o "
                              "documento e grave-o novamente.");
    if (dynamic_cast<const db::ErroConexao *>(&e))
        return QStringLiteral("A conexão com o banco de dados foi perdida.");
    return QStringLiteral("O banco de dados recusou a gravação.");
}

template <class Corpo, class Aviso> void gravaEmTransacao(db::Conexao &cx, Corpo corpo, Aviso aviso)
{
    try {
        shell::PExecutaUnidade(cx, corpo);
    } catch (const db::ErroDeadlock &) {
        // Joined a caller's transaction: its unit runs again.
        shell::PDesfazTransacao(cx);
        throw;
    } catch (const RecusaDocumento &) {
        shell::PDesfazTransacao(cx);
        throw;
    } catch (const std::exception &e) {
        shell::PDesfazTransacao(cx);
        const auto *n = dynamic_cast<const shell::ErroNegocio *>(&e);
        throw shell::ErroNegocio(aviso(n ? n->texto() : motivoDoBanco(e)));
    }
}

} // namespace

std::vector<shell::Aviso> PGravaDocumento(db::Conexao &cx, const shell::Sessao &sessao,
                                          const ConfigEntSai &cfg, const DocumentoEntSai &doc,
                                          const QString &modo)
{
    validaItensParaGravar(cx, sessao, cfg, doc, modo);
    std::vector<shell::Aviso> avisos;
    gravaEmTransacao(
        cx,
        [&] {
            // A unit run again starts over: only the last run's warnings are the document's.
            avisos.clear();
            if (modo == QLatin1String("I"))
                travaNumeroDocumento(cx, doc);
            travaGradesDocumento(cx, cfg, doc);
            // Checked again under the grades' locks: a number another workstation saved after the
            // clerk typed it is refused, never written over.
            if (modo == QLatin1String("I"))
                if (const QString m = FValidaDocumento(cx, cfg, modo, doc); !m.isEmpty())
                    throw RecusaDocumento(m);
            validaEstoqueDocumento(cx, cfg, doc, modo);
            gravaSeries(cx, sessao, cfg, doc);
            gravaItens(cx, sessao, cfg, doc, modo, avisos);
            if (modo == QLatin1String("I") && doc.tipo == QLatin1String("C"))
                lancaCaixaUsado(cx, sessao, cfg, doc, false);
            confereDocumento(cx, sessao, cfg, doc);
        },
        [&](const QString &texto) {
            return (modo == QLatin1String("I")
                        ? QStringLiteral(
                              "Atenção: Ocorreu o seguinte erro no banco de dados durante a inclusão:\r")
                        : QStringLiteral(
                              "Atenção: Ocorreu o seguinte erro no banco de dados durante a alteração:\r")) +
                   texto + QStringLiteral("\r") + QStringLiteral("Toda gravação será cancelada!");
        });
    return avisos;
}

void PExcluiItem(db::Conexao &cx, const shell::Sessao &sessao, const ConfigEntSai &cfg,
                 const DocumentoEntSai &doc, const QString &codProd, const QString &codGrade)
{
    if (const QString m = FRecusaFechamento(cfg, doc.data, true); !m.isEmpty())
        throw shell::ErroNegocio(m);
    const db::Resultado guardada = leLinhaMvEntSai(cx, doc, codProd, codGrade);
    if (guardada.vazio())
        return;
    const db::Linha linha = guardada.primeira();
    const Produto p = produtos::FLeProduto(cx, codProd).value_or(Produto{});
    ItemEntSai item{codProd, codGrade, linha.decimal(u"QUANTIDADE"), linha.decimal(u"VALORUNIT"), {}, {}};
    if (doc.tipo == QLatin1String("E")) {
        ItemEntSai zerado = item;
        zerado.quantidade = Decimal();
        if (usaLote(cfg, p) && qtdeBaixadaLoteDocumento(cx, doc, codProd) > Decimal())
            throw shell::ErroNegocio(kMsgLoteMovimentadoExclusao);
    }
    const Decimal convertida = FConverteQuantidadeEntSai(cx, codProd, doc.tipo, item.quantidade);
    const AlvoLedger alvo = alvoLedger(cx, cfg, p, item, doc.tipo, convertida);
    if (leLedger(cx, doc, alvo.codProd, gradeLedger(p, codGrade)).vazio())
        throw shell::ErroNegocio(
            QStringLiteral("Atenção!!!\rA Exclusão deste ítem foi cancelada, pois o registro do "
                           "mesmo não foi localizado no MvGeral."));
    QString produtoSerie;
    if (!movidaQueBloqueia(cx, doc, codProd, produtoSerie).isEmpty())
        throw shell::ErroNegocio(
            QStringLiteral("Atenção!!!\rEste Produto não pode ser excluído, pois um ou mais de "
                           "seus nºs de série já foram movimentados."));
    gravaEmTransacao(
        cx,
        [&] {
            // The entry taken away must still be covered, checked under the grade's lock.
            if (doc.tipo == QLatin1String("E")) {
                DocumentoEntSai soItem = doc;
                soItem.itens = {item};
                travaGradesDocumento(cx, cfg, soItem);
                ItemEntSai zerado = item;
                zerado.quantidade = Decimal();
                const VerificacaoEstoque v = FValidaEstoque(cx, cfg, doc, zerado, true);
                if (v.recusada())
                    throw RecusaDocumento(v.texto);
            }
            if (integraEntSai(cx, sessao))
                shell::PGravaMvInteg(cx, QStringLiteral("MVENTSAI"), chaveMvEntSai(doc, codProd, codGrade),
                                     QStringLiteral("E"), camposLinha(linha), QStringLiteral("MvEntSai"));
            cx.executar(QStringLiteral(
                            "DELETE FROM CONTSER WHERE CODEMPRESA = :E AND TIPOMOV = :T AND DOCUMENTO = :DOC "
                            "AND DT_MOVIMENTO = :D AND CODPROD = :P"),
                        {{QStringLiteral("E"), doc.empresa},
                         {QStringLiteral("T"), FCodigoTipoMov(doc.tipo)},
                         {QStringLiteral("DOC"), doc.documento},
                         {QStringLiteral("D"), doc.data},
                         {QStringLiteral("P"), codProd}});
            excluiLotes(cx, doc, codProd);
            // A deletion leaves no warning: the ledger's row is gone by design.
            std::vector<shell::Aviso> semAvisos;
            gravaLedger(cx, sessao, cfg, doc, p, codProd, codGrade, convertida, item.valorUnit,
                        QStringLiteral("E"), semAvisos);
            if (shell::FUsarLog(cx))
                shell::PGravaMovLog(cx, sessao, QStringLiteral("MvEntSai"), chaveLog(doc, codProd, codGrade),
                                    QStringLiteral("E"));
            cx.executar(
                QStringLiteral(
                    "DELETE FROM MVENTSAI WHERE CODEMPRESA = :E AND DT_MOVIMENTO = :D AND TIPOMOV = :T "
                    "AND DOCUMENTO = :DOC AND CODPROD = :P AND CODGRADE = :G"),
                {{QStringLiteral("E"), doc.empresa},
                 {QStringLiteral("D"), doc.data},
                 {QStringLiteral("T"), doc.tipo},
                 {QStringLiteral("DOC"), doc.documento},
                 {QStringLiteral("P"), codProd},
                 {QStringLiteral("G"), codGrade}});
        },
        [](const QString &texto) {
            return QStringLiteral("Atenção! Ocorreu o seguinte erro no banco de dados durante esta "
                                  "exclusão:\r%1\re, por isso, ela será Cancelada!")
                .arg(texto);
        });
}

void PExcluiMovimento(db::Conexao &cx, const shell::Sessao &sessao, const ConfigEntSai &cfg,
                      const DocumentoEntSai &docTela)
{
    if (const QString m = FRecusaFechamento(cfg, docTela.data, true); !m.isEmpty())
        throw shell::ErroNegocio(m);
    const DocumentoEntSai doc =
        FCarregaDocumento(cx, docTela.empresa, docTela.data, docTela.tipo, docTela.documento);
    if (doc.itens.empty())
        throw shell::ErroNegocio(shell::kMsgDocumentoNaoCadastrado);
    // An entry whose lot exits already took from cannot go: their takings would point at nothing.
    if (doc.tipo != QLatin1String("S"))
        for (const ItemEntSai &i : doc.itens)
            if (usaLote(cfg, produtos::FLeProduto(cx, i.codProd).value_or(Produto{})) &&
                qtdeBaixadaLoteDocumento(cx, doc, i.codProd) > Decimal())
                throw shell::ErroNegocio(kMsgLoteMovimentadoExclusao);
    gravaEmTransacao(
        cx,
        [&] {
            QString produtoSerie;
            if (!movidaQueBloqueia(cx, doc, {}, produtoSerie).isEmpty())
                throw shell::ErroNegocio(
                    QStringLiteral("Não será possível excluir este movimento, pois um ou mais de seus "
                                   "seriais já foi(ram) movimentado(s)."));
            cx.executar(QStringLiteral(
                            "DELETE FROM CONTSER WHERE CODEMPRESA = :E AND TIPOMOV = :T AND DOCUMENTO = :DOC "
                            "AND DT_MOVIMENTO = :D"),
                        {{QStringLiteral("E"), doc.empresa},
                         {QStringLiteral("T"), FCodigoTipoMov(doc.tipo)},
                         {QStringLiteral("DOC"), doc.documento},
                         {QStringLiteral("D"), doc.data}});
            travaGradesDocumento(cx, cfg, doc);
            if (doc.tipo == QLatin1String("E"))
                for (const ItemEntSai &i : doc.itens) {
                    ItemEntSai zerado = i;
                    zerado.quantidade = Decimal();
                    const VerificacaoEstoque v = FValidaEstoque(cx, cfg, doc, zerado, true);
                    if (v.recusada())
                        throw RecusaDocumento(v.texto);
                }
            const bool log = shell::FUsarLog(cx);
            for (const ItemEntSai &i : doc.itens) {
                const Produto p = produtos::FLeProduto(cx, i.codProd).value_or(Produto{});
                // Through the ledger writer, so stock and average price are given back as for any
                // deleted movement.
                std::vector<shell::Aviso> semAvisos;
                gravaLedger(cx, sessao, cfg, doc, p, i.codProd, i.codGrade,
                            FConverteQuantidadeEntSai(cx, i.codProd, doc.tipo, i.quantidade), i.valorUnit,
                            QStringLiteral("E"), semAvisos);
                if (log)
                    shell::PGravaMovLog(cx, sessao, QStringLiteral("MvEntSai"),
                                        chaveLog(doc, i.codProd, i.codGrade), QStringLiteral("E"));
            }
            cx.executar(
                QStringLiteral(
                    "DELETE FROM MVENTSAI WHERE CODEMPRESA = :E AND DT_MOVIMENTO = :D AND TIPOMOV = :T "
                    "AND DOCUMENTO = :DOC"),
                {{QStringLiteral("E"), doc.empresa},
                 {QStringLiteral("D"), doc.data},
                 {QStringLiteral("T"), doc.tipo},
                 {QStringLiteral("DOC"), doc.documento}});
            excluiLotes(cx, doc, {});
            if (doc.tipo == QLatin1String("C"))
                lancaCaixaUsado(cx, sessao, cfg, doc, true);
        },
        [](const QString &texto) {
            return QStringLiteral("Atenção! Ocorreu o seguinte erro no banco de dados durante esta "
                                  "exclusão:\r%1\rToda gravação será cancelada!")
                .arg(texto);
        });
}

QStringList FListaGradesEntSai(db::Conexao &cx, const QString &codProd)
{
    return FListaGradesKardex(cx, codProd);
}

QString FTextoGradeEntSai(db::Conexao &cx, const QString &codProd, const QString &codGrade)
{
    const QStringList grades = FListaGradesEntSai(cx, codProd);
    if (grades.size() == 1 && grades.front() == QString::fromUtf8(GradePadraoKardex))
        return grades.front();
    for (const QString &g : grades)
        if (g.startsWith(codGrade + QStringLiteral(" - ")))
            return g;
    return codGrade;
}

Decimal FPrecoMostradoEntSai(db::Conexao &cx, const ConfigEntSai &cfg, const DocumentoEntSai &doc,
                             const ItemEntSai &item)
{
    if (doc.tipo == QLatin1String("C") || cfg.infPCustoEntSai == QLatin1String("S"))
        return item.valorUnit;
    shell::EstoqueAnterior anterior;
    shell::PEstoqueAnterior(cx, doc.empresa, item.codProd, item.codGrade, dataTexto(doc.data), anterior);
    return anterior.precoMedio;
}

} // namespace estoque

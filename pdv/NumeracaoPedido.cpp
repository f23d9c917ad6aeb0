#include "NumeracaoPedido.h"

#include "shell/db/ConflitoAtualizacao.h"
#include "shell/db/Erros.h"
#include "shell/db/Transacoes.h"
#include "shell/nucleo/ErroNegocio.h"
#include "shell/texto/Funcoes.h"

#include "registers/GenPDV.h"

#include <algorithm>
#include <chrono>
#include <functional>
#include <thread>

namespace pdv {

namespace {

const QString kTipoPdv = QStringLiteral("55");
const QString kMsgErroIncluirNPDV =
    QStringLiteral("Ocorreu o seguinte erro ao icluir o PDV na tabela MaxNPDV:\r");

QString filial2(const QString &filial)
{
    return shell::FZeroEsquerda(filial.trimmed(), 2);
}

std::int64_t proximoPreVenda(db::Conexao &c, const QString &filial)
{
    return cadastros::TGenPDV(c).FProximoCodPedido(filial);
}

// The row is locked before it is read. A workstation that meets another's lock waits; when that
// one commits, the wait ends in an update conflict for every waiter at once. Each numbering takes
// its place in the branch's queue as it comes (G_NPDV_CHEGADA) and the holder of the row marks its
// turn (G_NPDV_VEZ): the next in the queue locks the row again at once, in the server, and the
// others step back to the workstation for a moment, a little longer the further back they stand,
// and then wait on the new holder. Without that the first to ask again wins, and a waiter could
// lose round after round while the others are served. A place whose numbering gave up leaves the
// ones behind it stepping back in turn: the nearest takes the row and the turn goes on from it.
// Each conflict is another workstation's finished sale; with several counters queued a waiter can
// lose a couple of dozen rounds, so only a far longer run gives up (the block says so, holding
// nothing). A crossed wait (the row as it was before the wait) goes up to the caller's unit, which
// runs the whole sale again, and a lock held past the wait limit gives the message at once. A
// conflict the block let through (the holder committed the row unchanged) is run again from here.
//
// Locking, reading, skipping the numbers already used and writing the new one are one block: the
// row is held until the sale commits, and through a server every round trip after the lock is one
// the other counters wait on. A missing row is created with the number (a duplicate key: another
// workstation created it first, and the block runs again).
//
// A late numbering (NumeracaoNoFim) adds its inputs and, after the row is written, the statements that
// renumber the rows left under the provisional key: all in the one round trip that holds the row.
QString blocoNPDV(const QString &entradas = {}, const QString &declaracoes = {},
                  const QString &renumeracao = {}, const QString &saidas = {})
{
    static const QString bloco = QStringLiteral(
        "EXECUTE BLOCK (PCODEMPRESA VARCHAR(2) = :PCODEMPRESA, PTIPOPEDIDO VARCHAR(2) = :PTIPOPEDIDO, "
        "PTENTATIVAS INTEGER = :PTENTATIVAS, PLUGAR BIGINT = :PLUGAR) "
        "RETURNS (NUMERO BIGINT, LIDO VARCHAR(32), ESGOTADO SMALLINT, LUGAR BIGINT, ADIANTE BIGINT, "
        "FALHAS INTEGER) AS\n"
        "DECLARE VARIABLE EXISTE SMALLINT = 0;\n"
        "DECLARE VARIABLE FEITO SMALLINT = 0;\n"
        "DECLARE VARIABLE ANTES VARCHAR(32);\n"
        "DECLARE VARIABLE AGORA VARCHAR(32);\n"
        "DECLARE VARIABLE VEZ BIGINT;\n"
        "BEGIN\n"
        "  ESGOTADO = 0;\n"
        "  ADIANTE = 0;\n"
        "  FALHAS = 0;\n"
        "  LUGAR = PLUGAR;\n"
        "  IF (LUGAR IS NULL) THEN LUGAR = GEN_ID(G_NPDV_CHEGADA, 1);\n"
        "  WHILE (FEITO = 0) DO\n"
        "  BEGIN\n"
        "    ANTES = NULL;\n"
        "    LIDO = NULL;\n"
        "    SELECT NUMEROPDV FROM NPDV WHERE CODEMPRESA = :PCODEMPRESA INTO :ANTES;\n"
        "    UPDATE NPDV SET NUMEROPDV = NUMEROPDV WHERE CODEMPRESA = :PCODEMPRESA\n"
        "      RETURNING NUMEROPDV INTO :LIDO;\n"
        "    IF (ROW_COUNT > 0) THEN EXISTE = 1;\n"
        "    FEITO = 1;\n"
        "    WHEN GDSCODE deadlock, GDSCODE update_conflict DO\n"
        "    BEGIN\n"
        "      AGORA = NULL;\n"
        "      SELECT NUMEROPDV FROM NPDV WHERE CODEMPRESA = :PCODEMPRESA INTO :AGORA;\n"
        "      IF (AGORA IS NOT DISTINCT FROM ANTES) THEN\n"
        "        EXCEPTION;\n"
        "      FALHAS = FALHAS + 1;\n"
        "      IF (FALHAS >= PTENTATIVAS) THEN\n"
        "      BEGIN\n"
        "        ESGOTADO = 1;\n"
        "        FEITO = 1;\n"
        "      END\n"
        "      ELSE\n"
        "      BEGIN\n"
        "        ADIANTE = LUGAR - GEN_ID(G_NPDV_VEZ, 0) - 1;\n"
        "        IF (ADIANTE > 0) THEN\n"
        "          FEITO = 1;\n"
        "        ELSE\n"
        "          ADIANTE = 0;\n"
        "      END\n"
        "    END\n"
        "  END\n"
        "  IF (ESGOTADO = 1 OR ADIANTE > 0) THEN\n"
        "  BEGIN\n"
        "    SUSPEND;\n"
        "    EXIT;\n"
        "  END\n"
        "  -- The turn is this one's while it holds the row.\n"
        "  VEZ = GEN_ID(G_NPDV_VEZ, LUGAR - GEN_ID(G_NPDV_VEZ, 0));\n"
        "  -- A counter that is no number goes back as it is read, for the caller to refuse.\n"
        "  IF (LIDO IS NOT NULL AND LIDO NOT SIMILAR TO '[0-9]+'\n"
        "      AND NOT (LIDO STARTING WITH '-' AND SUBSTRING(LIDO FROM 2) SIMILAR TO '[0-9]+')) THEN\n"
        "  BEGIN\n"
        "    SUSPEND;\n"
        "    EXIT;\n"
        "  END\n"
        "  NUMERO = COALESCE(CAST(LIDO AS BIGINT), 0) + 1;\n"
        "  WHILE (EXISTS (SELECT 1 FROM PEDIDOC WHERE CODEMPRESA = :PCODEMPRESA AND TIPOPEDIDO = "
        ":PTIPOPEDIDO\n"
        "      AND CODPEDIDO = RIGHT('00000000' || :NUMERO, 8))) DO\n"
        "    NUMERO = NUMERO + 1;\n"
        "  IF (EXISTE = 1) THEN\n"
        "    UPDATE NPDV SET NUMEROPDV = :NUMERO WHERE CODEMPRESA = :PCODEMPRESA;\n"
        "  ELSE\n"
        "    INSERT INTO NPDV (CODEMPRESA, NUMEROPDV) VALUES (:PCODEMPRESA, :NUMERO);\n"
        "  SUSPEND;\n"
        "END");
    if (entradas.isEmpty() && renumeracao.isEmpty())
        return bloco;
    QString b = bloco;
    b.replace(QStringLiteral(":PLUGAR) RETURNS"),
              QStringLiteral(":PLUGAR") + entradas + QStringLiteral(") RETURNS"));
    b.replace(QStringLiteral("DECLARE VARIABLE VEZ BIGINT;\n"),
              QStringLiteral("DECLARE VARIABLE VEZ BIGINT;\n") + declaracoes);
    b.replace(QStringLiteral("  SUSPEND;\nEND"), renumeracao + QStringLiteral("  SUSPEND;\nEND"));
    if (!saidas.isEmpty())
        b.replace(QStringLiteral("FALHAS INTEGER) AS"),
                  QStringLiteral("FALHAS INTEGER, ") + saidas + QStringLiteral(") AS"));
    return b;
}

std::int64_t pelaLinhaNPDVOuConflito(db::Conexao &c, const QString &filial, int tentativas,
                                     const QString &bloco,
                                     const std::vector<std::pair<QString, db::Valor>> &extras,
                                     const std::function<void(const db::Linha &)> &numerado)
{
    const QString kMsgOutroUsuario =
        QStringLiteral("Atenção: Existe outro usuário atualizando a tabela MaxNPDV "
                       "em outra rotina\rFature novamente o pedido.");
    db::Valor lugar; // the place in the queue, kept while this numbering steps back and asks again
    for (int falhas = 0;;) {
        try {
            std::vector<std::pair<QString, db::Valor>> prm{
                {QStringLiteral("PCODEMPRESA"), filial},
                {QStringLiteral("PTIPOPEDIDO"), kTipoPdv},
                {QStringLiteral("PTENTATIVAS"), std::int64_t(tentativas - falhas)},
                {QStringLiteral("PLUGAR"), lugar}};
            prm.insert(prm.end(), extras.begin(), extras.end());
            const db::Resultado r = c.consultarComPresentes(bloco, prm);
            const db::Linha &l = r.primeira();
            if (l.inteiro(u"ESGOTADO") != 0)
                throw shell::ErroNegocio(kMsgOutroUsuario);
            if (const std::int64_t adiante = l.inteiro(u"ADIANTE"); adiante > 0) {
                falhas += int(l.inteiro(u"FALHAS"));
                lugar = l.inteiro(u"LUGAR");
                // Long enough for the next in the queue, already awake in the server, to lock the row
                // on a busy machine too, and short of a sale's hold, so that this one is back waiting
                // before that one commits.
                std::this_thread::sleep_for(
                    std::chrono::microseconds(1000 * std::min<std::int64_t>(adiante, 3)));
                continue;
            }
            if (!l.nulo(u"NUMERO")) {
                if (numerado)
                    numerado(l);
                return l.inteiro(u"NUMERO");
            }
            const std::int64_t lido = db::paraInteiro(l.valor(u"LIDO"));
            // A late numbering renumbers its rows only with the number the block took.
            if (!extras.empty())
                throw db::ErroUso(QStringLiteral("NPDV.NUMEROPDV não é um número: ") +
                                  db::paraTexto(l.valor(u"LIDO")));
            return lido;
        } catch (const db::ErroDeadlock &e) {
            if (!e.esperaEsgotada() && !db::conflitoDeAtualizacao(e))
                throw;
            if (e.esperaEsgotada())
                falhas = tentativas;
            else if (falhas < 3)
                // Every waiter meets the conflict at once and the first to ask again wins: the
                // newer waiters pause a little longer, so a counter that has already lost rounds
                // asks first instead of losing round after round.
                std::this_thread::sleep_for(std::chrono::microseconds(300 * (3 - falhas)));
            ++falhas;
        } catch (const db::ErroChaveDuplicada &) {
            // Another workstation created the row first.
            ++falhas;
        }
        if (falhas >= tentativas)
            throw shell::ErroNegocio(kMsgOutroUsuario);
    }
}

// What the engine refused propagates as it is; anything else (a value that cannot be read, the
// layer's own failure) aborts the numbering with the row's table named.
std::int64_t pelaLinhaNPDV(db::Conexao &c, const QString &filial, int tentativas,
                           const QString &bloco = blocoNPDV(),
                           const std::vector<std::pair<QString, db::Valor>> &extras = {},
                           const std::function<void(const db::Linha &)> &numerado = {})
{
    try {
        return pelaLinhaNPDVOuConflito(c, filial, tentativas, bloco, extras, numerado);
    } catch (const db::ErroUso &e) {
        throw shell::ErroNegocio(kMsgErroIncluirNPDV + e.mensagem() +
                                 QStringLiteral("\rFature novamente o pedido."));
    } catch (const db::ErroBanco &) {
        throw;
    } catch (const shell::ErroNegocio &) {
        throw;
    } catch (const std::exception &e) {
        throw shell::ErroNegocio(kMsgErroIncluirNPDV + QString::fromUtf8(e.what()) +
                                 QStringLiteral("\rFature novamente o pedido."));
    }
}

// Drawing, skipping the numbers already used and leaving the generator on the number used are one
// block: one round trip of the sale's, not one per step.
std::int64_t peloGerador(db::Conexao &c, const QString &filial)
{
    static const QString bloco = QStringLiteral(
        "EXECUTE BLOCK (PCODEMPRESA VARCHAR(2) = :PCODEMPRESA, PTIPOPEDIDO VARCHAR(2) = :PTIPOPEDIDO) "
        "RETURNS (NUMERO BIGINT) AS\n"
        "DECLARE VARIABLE N BIGINT;\n"
        "BEGIN\n"
        "  N = GEN_ID(G_CODPEDIDO_PDV, 1);\n"
        "  IF (N = 0) THEN N = GEN_ID(G_CODPEDIDO_PDV, 1);\n"
        "  NUMERO = N;\n"
        "  WHILE (EXISTS (SELECT 1 FROM PEDIDOC WHERE CODEMPRESA = :PCODEMPRESA AND TIPOPEDIDO = "
        ":PTIPOPEDIDO\n"
        "      AND CODPEDIDO = RIGHT('00000000' || :NUMERO, 8))) DO\n"
        "    NUMERO = NUMERO + 1;\n"
        "  -- The generator stands on the number used.\n"
        "  IF (NUMERO > N) THEN N = GEN_ID(G_CODPEDIDO_PDV, NUMERO - N);\n"
        "  SUSPEND;\n"
        "END");
    return c
        .consultar(bloco,
                   {{QStringLiteral("PCODEMPRESA"), filial}, {QStringLiteral("PTIPOPEDIDO"), kTipoPdv}})
        .primeira()
        .inteiro(u"NUMERO");
}

} // namespace

FontesNumeracao FCarregaFontesNumeracao(db::Conexao &conexao, const QString &filial)
{
    auto sim = [&](const QString &tabela, const QString &coluna) {
        return shell::FValorParametro(conexao, tabela, coluna).toUpper() == u"S";
    };
    FontesNumeracao f;
    f.numerarAuto = sim(QStringLiteral("PARAFAT"), QStringLiteral("NUMERARPDVAUTO"));
    f.numeroIgualOrcamento = sim(QStringLiteral("PARAFAT"), QStringLiteral("NUMPDVIGUALORC"));
    f.usaGerador = sim(QStringLiteral("PARACAD"), QStringLiteral("USARGENPDV"));
    if (shell::FExisteCampo(conexao, QStringLiteral("PARAMECF"), QStringLiteral("IMPORTAPEDIDO"))) {
        const db::Resultado r = conexao.consultarLembrando(
            QStringLiteral("SELECT IMPORTAPEDIDO FROM PARAMECF WHERE CODEMPRESA = :PCODEMPRESA"),
            {{QStringLiteral("PCODEMPRESA"), filial2(filial)}}, {QStringLiteral("PARAMECF")});
        f.importaPedidoEcf = !r.vazio() && r.primeira().texto(u"IMPORTAPEDIDO").trimmed().toUpper() == u"S";
    }
    return f;
}

bool FNumeraPelaLinhaNPDV(const FontesNumeracao &fontes, const PedidoANumerar &pedido)
{
    const bool automatica = fontes.numeroIgualOrcamento ? !pedido.deOrcamento : fontes.numerarAuto;
    return automatica && !fontes.importaPedidoEcf && !fontes.usaGerador;
}

std::int64_t PedidoCBeforeInsert(db::Conexao &conexao, const QString &filial, const FontesNumeracao &fontes,
                                 const PedidoANumerar &pedido, int tentativas)
{
    shell::exigeTransacao(conexao, QStringLiteral("PedidoCBeforeInsert"));
    const QString f = filial2(filial);
    const bool automatica = fontes.numeroIgualOrcamento ? !pedido.deOrcamento : fontes.numerarAuto;
    if (!automatica) {
        if (pedido.trocaOrcamento)
            return fontes.importaPedidoEcf ? proximoPreVenda(conexao, f)
                                           : pedido.orcVendaTroca.trimmed().toLongLong();
        return pedido.numeroDigitado.trimmed().toLongLong();
    }
    if (fontes.importaPedidoEcf)
        return proximoPreVenda(conexao, f);
    return fontes.usaGerador ? peloGerador(conexao, f) : pelaLinhaNPDV(conexao, f, tentativas);
}

void NumeracaoNoFim::inicia(const QString &filial, const QString &numOrd)
{
    // Seven base-36 places: numbers drawn this far apart are never in flight together.
    constexpr std::int64_t kLugares = 36LL * 36 * 36 * 36 * 36 * 36 * 36;
    m_filial = filial2(filial);
    m_numOrd = shell::FZeroEsquerda(numOrd.trimmed(), 12);
    m_provisorio =
        QStringLiteral("P") +
        QString::number(numOrd.trimmed().toLongLong() % kLugares, 36).toUpper().rightJustified(7, u'0');
    m_numero.clear();
    m_movimentos.clear();
    m_auditorias.clear();
    m_bancarios.clear();
}

void NumeracaoNoFim::movimento(const QString &empresa, const QString &codProd, const QString &codGrade,
                               const QDate &data)
{
    const bool visto = std::any_of(m_movimentos.begin(), m_movimentos.end(), [&](const Movimento &m) {
        return m.empresa == empresa && m.codProd == codProd && m.codGrade == codGrade && m.data == data;
    });
    if (!visto)
        m_movimentos.push_back({empresa, codProd, codGrade, data});
}

void NumeracaoNoFim::numera(db::Conexao &conexao, const std::vector<shell::GradeATravar> &grades,
                            int tentativas)
{
    if (!ativa())
        throw db::ErroUso(QStringLiteral("NumeracaoNoFim: nenhuma chave provisória."));
    shell::exigeTransacao(conexao, QStringLiteral("NumeracaoNoFim"));
    QString entradas = QStringLiteral(", PPROVISORIO VARCHAR(8) = :PPROVISORIO");
    QString renumera;
    std::vector<std::pair<QString, db::Valor>> prm{{QStringLiteral("PPROVISORIO"), m_provisorio}};
    // The order's own rows, found by its key: every table the sale's writers key by the order (a key
    // lookup where none wrote).
    renumera += QStringLiteral(
        "  UPDATE PEDIDOC SET CODPEDIDO = RIGHT('00000000' || :NUMERO, 8) WHERE CODEMPRESA = :PCODEMPRESA "
        "AND TIPOPEDIDO = :PTIPOPEDIDO AND CODPEDIDO = :PPROVISORIO;\n"
        "  UPDATE PEDIDOI SET CODPEDIDO = RIGHT('00000000' || :NUMERO, 8) WHERE CODEMPRESA = :PCODEMPRESA "
        "AND TIPOPEDIDO = :PTIPOPEDIDO AND CODPEDIDO = :PPROVISORIO;\n"
        "  UPDATE PRDNCAD SET CODPEDIDO = RIGHT('00000000' || :NUMERO, 8) WHERE CODEMPRESA = :PCODEMPRESA "
        "AND TIPOPEDIDO = :PTIPOPEDIDO AND CODPEDIDO = :PPROVISORIO;\n"
        "  UPDATE PEDIDOIKIT SET CODPEDIDO = RIGHT('00000000' || :NUMERO, 8) WHERE CODEMPRESA = :PCODEMPRESA "
        "AND TIPOPEDIDO = :PTIPOPEDIDO AND CODPEDIDO = :PPROVISORIO;\n"
        "  UPDATE PEDIDOIRECEITUARIO SET CODPEDIDO = RIGHT('00000000' || :NUMERO, 8) WHERE CODEMPRESA = "
        ":PCODEMPRESA "
        "AND TIPOPEDIDO = :PTIPOPEDIDO AND CODPEDIDO = :PPROVISORIO;\n"
        "  UPDATE PEDIDOCCOMPL SET CODPEDIDO = RIGHT('00000000' || :NUMERO, 8) WHERE CODEMPRESA = "
        ":PCODEMPRESA "
        "AND TIPOPEDIDO = :PTIPOPEDIDO AND CODPEDIDO = :PPROVISORIO;\n"
        "  UPDATE PEDIDOICOMPL SET CODPEDIDO = RIGHT('00000000' || :NUMERO, 8) WHERE CODEMPRESA = "
        ":PCODEMPRESA "
        "AND TIPOPEDIDO = :PTIPOPEDIDO AND CODPEDIDO = :PPROVISORIO;\n"
        "  UPDATE COMPPEDIDOC SET CODPEDIDO = RIGHT('00000000' || :NUMERO, 8) WHERE CODEMPRESA = "
        ":PCODEMPRESA "
        "AND TIPOPEDIDO = :PTIPOPEDIDO AND CODPEDIDO = :PPROVISORIO;\n"
        "  UPDATE ENCEFAT SET CODPEDIDO = RIGHT('00000000' || :NUMERO, 8) WHERE CODEMPRESA = :PCODEMPRESA "
        "AND TIPOPEDIDO = :PTIPOPEDIDO AND CODPEDIDO = :PPROVISORIO;\n"
        "  UPDATE LOGPEDIDOENTREGA SET CODPEDIDO = RIGHT('00000000' || :NUMERO, 8) WHERE CODEMPRESA = "
        ":PCODEMPRESA "
        "AND TIPOPEDIDO = :PTIPOPEDIDO AND CODPEDIDO = :PPROVISORIO;\n"
        "  UPDATE PARCPEDC SET CODPEDIDO = RIGHT('00000000' || :NUMERO, 8) WHERE CODEMPRESA = :PCODEMPRESA "
        "AND TIPOPEDIDO = :PTIPOPEDIDO AND CODPEDIDO = :PPROVISORIO;\n"
        "  UPDATE CONVENCEFAT SET CODPEDIDO = RIGHT('00000000' || :NUMERO, 8) WHERE CODEMPRESA = "
        ":PCODEMPRESA "
        "AND TIPOPEDIDO = :PTIPOPEDIDO AND CODPEDIDO = :PPROVISORIO;\n"
        "  UPDATE CONTROLEENTREGA SET CODPEDIDO = RIGHT('00000000' || :NUMERO, 8) WHERE CODEMPRESA = "
        ":PCODEMPRESA "
        "AND TIPOPEDIDO = :PTIPOPEDIDO AND CODPEDIDO = :PPROVISORIO;\n"
        "  UPDATE CAB_RECEITAOFTALMOLOGICA SET CODPEDIDO = RIGHT('00000000' || :NUMERO, 8) WHERE CODEMPRESA "
        "= :PCODEMPRESA "
        "AND TIPOPEDIDO = :PTIPOPEDIDO AND CODPEDIDO = :PPROVISORIO;\n"
        "  UPDATE CONTSER SET CODPEDIDO = RIGHT('00000000' || :NUMERO, 8) WHERE CODEMPRESA = :PCODEMPRESA "
        "AND CODPEDIDO = :PPROVISORIO;\n");
    std::vector<std::pair<QString, QString>> auditorias;
    for (const auto &a : m_auditorias)
        if (std::find(auditorias.begin(), auditorias.end(), a) == auditorias.end())
            auditorias.push_back(a);
    for (size_t k = 0; k < m_movimentos.size(); ++k) {
        const QString n = QString::number(k);
        entradas +=
            QStringLiteral(", ME%1 VARCHAR(2) = :ME%1, MP%1 VARCHAR(6) = :MP%1, MG%1 VARCHAR(4) = :MG%1, "
                           "MD%1 DATE = :MD%1")
                .arg(n);
        renumera += QStringLiteral("  UPDATE MVGERAL SET DOCUMENTO = RIGHT('00000000' || :NUMERO, 8) WHERE "
                                   "CODEMPRESA = :ME%1 AND CODPROD = "
                                   ":MP%1 AND CODGRADE = :MG%1 AND DT_MOVIMENTO = :MD%1 AND DOCUMENTO = "
                                   ":PPROVISORIO;\n")
                        .arg(n);
        const Movimento &m = m_movimentos[k];
        prm.push_back({QStringLiteral("ME") + n, m.empresa});
        prm.push_back({QStringLiteral("MP") + n, m.codProd});
        prm.push_back({QStringLiteral("MG") + n, m.codGrade});
        prm.push_back({QStringLiteral("MD") + n, m.data});
    }
    for (size_t k = 0; k < auditorias.size(); ++k) {
        const QString n = QString::number(k);
        entradas += QStringLiteral(", AN%1 VARCHAR(30) = :AN%1, AC%1 VARCHAR(100) = :AC%1").arg(n);
        renumera += QStringLiteral("  UPDATE MOVLOG SET CHAVE = REPLACE(CHAVE, :PPROVISORIO, "
                                   "RIGHT('00000000' || :NUMERO, 8)) WHERE NOMETAB "
                                   "= :AN%1 AND CHAVE = :AC%1;\n")
                        .arg(n);
        prm.push_back({QStringLiteral("AN") + n, auditorias[k].first});
        prm.push_back({QStringLiteral("AC") + n, auditorias[k].second});
    }
    for (size_t k = 0; k < m_bancarios.size(); ++k) {
        const QString n = QString::number(k);
        entradas +=
            QStringLiteral(", BE%1 TYPE OF COLUMN MOVIBAN.CODEMPRESA = :BE%1, BB%1 TYPE OF COLUMN "
                           "MOVIBAN.CODBANCO = :BB%1, BA%1 TYPE OF COLUMN MOVIBAN.CODAGEN = :BA%1, BC%1 "
                           "TYPE OF COLUMN MOVIBAN.CONTA = :BC%1, BD%1 DATE = :BD%1, BN%1 TYPE OF COLUMN "
                           "MOVIBAN.NUMORD = :BN%1")
                .arg(n);
        renumera +=
            QStringLiteral("  UPDATE MOVIBAN SET NUMDOCORIG = '55' || RIGHT('00000000' || :NUMERO, 8), "
                           "HISTORICO = REPLACE(HISTORICO, :PPROVISORIO, RIGHT('00000000' || :NUMERO, 8)) "
                           "WHERE CODEMPRESA = :BE%1 AND CODBANCO = :BB%1 AND CODAGEN = :BA%1 AND CONTA = "
                           ":BC%1 AND DATAMOV = :BD%1 AND NUMORD = :BN%1;\n")
                .arg(n);
        const Bancario &b = m_bancarios[k];
        prm.push_back({QStringLiteral("BE") + n, b.empresa});
        prm.push_back({QStringLiteral("BB") + n, b.banco});
        prm.push_back({QStringLiteral("BA") + n, b.agencia});
        prm.push_back({QStringLiteral("BC") + n, b.conta});
        prm.push_back({QStringLiteral("BD") + n, b.data});
        prm.push_back({QStringLiteral("BN") + n, b.numOrd});
    }
    // The cheques and the titles with their movements: "55" and the key in NUMDOCORIG, the titles' codes
    // and the cheques' history hold the key, and so do the titles' audit rows, keyed by their codes.
    renumera += QStringLiteral(
        "  UPDATE PRETERC SET NUMDOCORIG = '55' || RIGHT('00000000' || :NUMERO, 8), HISTORICO = "
        "REPLACE(HISTORICO, :PPROVISORIO, RIGHT('00000000' || :NUMERO, 8)) WHERE CODEMPRESA = :PCODEMPRESA "
        "AND NUMDOCORIG = '55' || :PPROVISORIO;\n"
        "  FOR SELECT CODCLIENTE, TIPODOCTO, CODDOCTO FROM DOCUREC WHERE CODEMPRESA = :PCODEMPRESA AND "
        "NUMDOCORIG = '55' || :PPROVISORIO INTO :RCLIENTE, :RTIPO, :RDOCTO DO\n"
        "  BEGIN\n"
        "    UPDATE MOVIREC SET CODDOCTO = REPLACE(CODDOCTO, :PPROVISORIO, RIGHT('00000000' || :NUMERO, 8)) "
        "WHERE CODEMPRESA = :PCODEMPRESA AND TIPODOCTO = :RTIPO AND CODDOCTO = :RDOCTO AND CODCLIENTE = "
        ":RCLIENTE;\n"
        "    UPDATE MOVLOG SET CHAVE = REPLACE(CHAVE, :PPROVISORIO, RIGHT('00000000' || :NUMERO, 8)) WHERE "
        "NOMETAB = 'DOCUREC' AND CHAVE = :PCODEMPRESA || :RCLIENTE || :RTIPO || :RDOCTO;\n"
        "    UPDATE MOVLOG SET CHAVE = REPLACE(CHAVE, :PPROVISORIO, RIGHT('00000000' || :NUMERO, 8)) WHERE "
        "NOMETAB = 'MOVIREC' AND CHAVE STARTING WITH :PCODEMPRESA || :RTIPO || :RDOCTO || :RCLIENTE;\n"
        "  END\n"
        "  UPDATE DOCUREC SET NUMDOCORIG = '55' || RIGHT('00000000' || :NUMERO, 8), CODDOCTO = "
        "REPLACE(CODDOCTO, :PPROVISORIO, RIGHT('00000000' || :NUMERO, 8)) WHERE CODEMPRESA = :PCODEMPRESA "
        "AND NUMDOCORIG = '55' || :PPROVISORIO;\n");
    const QString declaracoes =
        QStringLiteral("DECLARE VARIABLE RCLIENTE TYPE OF COLUMN DOCUREC.CODCLIENTE;\n"
                       "DECLARE VARIABLE RTIPO TYPE OF COLUMN DOCUREC.TIPODOCTO;\n"
                       "DECLARE VARIABLE RDOCTO TYPE OF COLUMN DOCUREC.CODDOCTO;\n");
    // The cash entries, whoever wrote them: "55" and the key in NUMDOCORIG, the key in the history. Their
    // order numbers were drawn after the key's, so they are found among the few drawn since.
    entradas += QStringLiteral(", PNUMORD VARCHAR(12) = :PNUMORD");
    renumera += QStringLiteral(
        "  UPDATE MOVIMEN SET NUMDOCORIG = '55' || RIGHT('00000000' || :NUMERO, 8), HISTORICO = "
        "REPLACE(HISTORICO, :PPROVISORIO, RIGHT('00000000' || :NUMERO, 8)) WHERE NUMORD BETWEEN :PNUMORD AND "
        "LPAD(GEN_ID(G_NUMORD, 0), 12, '0') AND NUMDOCORIG = '55' || :PPROVISORIO;\n");
    prm.push_back({QStringLiteral("PNUMORD"), m_numOrd});
    // The grades last, in the same round trip: the row is held from the block to the commit, and a
    // round trip less there is one the other counters wait on less. More than a block holds are
    // taken after it.
    const bool gradesNoBloco = !grades.empty() && grades.size() <= shell::kGradesNoBloco;
    QString saidas;
    if (gradesNoBloco) {
        const shell::TravaNoBloco trava = shell::FTravaNoBloco(grades);
        entradas += QStringLiteral(", ") + trava.entradas;
        renumera += trava.corpo;
        saidas = trava.saidas;
        prm.insert(prm.end(), trava.valores.begin(), trava.valores.end());
        const std::int64_t numero =
            pelaLinhaNPDV(conexao, m_filial, tentativas,
                          blocoNPDV(entradas, declaracoes + trava.declaracoes, renumera, saidas), prm,
                          [&](const db::Linha &l) { shell::PAnotaTravaNoBloco(conexao, grades, l); });
        m_numero = shell::FZeroEsquerda(QString::number(numero), 8);
        return;
    }
    const std::int64_t numero =
        pelaLinhaNPDV(conexao, m_filial, tentativas, blocoNPDV(entradas, declaracoes, renumera), prm);
    m_numero = shell::FZeroEsquerda(QString::number(numero), 8);
    if (!grades.empty())
        shell::PTravaGrades(conexao, grades);
}

void PGaranteNPDV(db::Conexao &conexao, const QString &filial)
{
    if (conexao.emTransacao())
        throw db::ErroUso(
            QStringLiteral("PGaranteNPDV: há uma transação aberta; a linha do NPDV é criada numa "
                           "transação própria."));
    const QString f = filial2(filial);
    db::Transacao t(conexao);
    const db::ListaParametros chave{{QStringLiteral("PCODEMPRESA"), f}};
    if (!conexao.consultar(QStringLiteral("SELECT 1 AS X FROM NPDV WHERE CODEMPRESA = :PCODEMPRESA"), chave)
             .vazio())
        return;
    const db::Resultado r = conexao.consultar(
        QStringLiteral(
            "SELECT MAX(CODPEDIDO) AS MAIOR FROM PEDIDOC WHERE CODEMPRESA = :PCODEMPRESA AND TIPOPEDIDO "
            "= :PTIPOPEDIDO"),
        {{QStringLiteral("PCODEMPRESA"), f}, {QStringLiteral("PTIPOPEDIDO"), kTipoPdv}});
    const std::int64_t maior =
        r.primeira().nulo(u"MAIOR") ? 0 : r.primeira().texto(u"MAIOR").trimmed().toLongLong();
    try {
        conexao.executar(
            QStringLiteral("INSERT INTO NPDV (CODEMPRESA, NUMEROPDV) VALUES (:PCODEMPRESA, :PNUMERO)"),
            {{QStringLiteral("PCODEMPRESA"), f}, {QStringLiteral("PNUMERO"), maior}});
    } catch (const db::ErroChaveDuplicada &) {
        return; // another workstation created it at the same time
    }
    t.confirmar();
}

} // namespace pdv

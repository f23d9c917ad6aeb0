#include "shell/estoque/MvGeral.h"

#include "shell/db/ConflitoAtualizacao.h"
#include "shell/db/Transacoes.h"
#include "shell/nucleo/ErroNegocio.h"
#include "shell/texto/Cp1252.h"
#include "shell/texto/Funcoes.h"
#include "shell/texto/Validacao.h"

#include <QCryptographicHash>
#include <QHash>

#include <algorithm>
#include <limits>
#include <map>
#include <memory>
#include <mutex>
#include <set>
#include <span>
#include <tuple>

namespace shell {

namespace {

// The stock-mirror text is written straight into its bytes, without a text in between: the part
// before the stock depends on the product alone, so a writer keeps it per product grade.
void acrescentaCp1252(QByteArray &bytes, QStringView texto)
{
    for (QChar ch : texto)
        bytes.append(ch.unicode() < 0x80 ? char(ch.unicode()) : char(codigoCp1252(ch)));
}

QByteArray inicioTextoEspelho(const QString &codProd, const QString &descricao)
{
    QByteArray bytes;
    bytes.reserve(140 + codProd.size() + descricao.size());
    bytes.append("--------------------------------------------\r\nCodigo Mercadoria: ");
    acrescentaCp1252(bytes, codProd);
    bytes.append("\r\nDescricao Mercadoria: ");
    acrescentaCp1252(bytes, descricao);
    bytes.append("\r\nQuantidade Estoque: ");
    return bytes;
}

void acrescentaFimTextoEspelho(QByteArray &bytes, const Decimal &estoque, const QString &data)
{
    acrescentaCp1252(bytes, estoque.texto(3, QLatin1Char(',')));
    bytes.append("\r\nData Estoque: ");
    acrescentaCp1252(bytes, data);
    bytes.append("\r\n");
}

QString hexMaiusculo(const QByteArray &md5)
{
    static const char digitos[] = "0123456789ABCDEF";
    QString hex(md5.size() * 2, Qt::Uninitialized);
    QChar *p = hex.data();
    for (const char b : md5) {
        *p++ = QLatin1Char(digitos[(uchar(b) >> 4) & 0xF]);
        *p++ = QLatin1Char(digitos[uchar(b) & 0xF]);
    }
    return hex;
}

// The write's parameters and outputs by position, in the order of the statement below: binding by
// name would look each one up on every write.
enum ParametroGrava
{
    gCodEmpresa,
    gCodProd,
    gCodGrade,
    gDtMovimento,
    gTipoAgente,
    gCodigoAgente,
    gTipoMov,
    gDocumento,
    gQuantidade,
    gPrecoCusto,
    gPrecoVenda,
    gPrecoEntrada,
    gTurno,
    gUnidadeSaida,
    gConverterQuantPreco,
    gBaixarOutroProduto,
    gOperacao,
    gEstoquePrevisto,
    gDescricaoPrevista,
    gEspelhoPrevisto,
};
enum SaidaGrava
{
    sDescricao,
    sEstoque,
    sEspelhoGravado
};

// How many commits of other holders a lock waits through in the server before it hands the
// conflict to the workstation.
constexpr int kConflitosNoServidor = 20;

QString declaracoesTrava()
{
    return QStringLiteral("DECLARE VARIABLE TRAVADA SMALLINT;\n"
                          "DECLARE VARIABLE VERSAOANTES BIGINT;\n"
                          "DECLARE VARIABLE VERSAOAGORA BIGINT;\n"
                          "DECLARE VARIABLE CONFLITOSTRAVA INTEGER = 0;\n");
}

// A grade's lock taken in the server. A holder's commit ends the wait in an update conflict; the
// grade is then asked again at once, here, instead of from the workstation (a round trip the other
// counters would wait on): its row has a newer version then. Without one, the wait crossed another
// (a deadlock), and that goes up to the caller's unit as before.
QString travaNoServidor(const QString &prod, const QString &empresa, const QString &grade)
{
    const QString linha =
        QStringLiteral("FROM COMPPROD WHERE CODPROD = %1 AND CODEMPRESA = %2 AND CODGRADE = %3")
            .arg(prod, empresa, grade);
    return QStringLiteral(
               "  TRAVADA = 0;\n"
               "  WHILE (TRAVADA = 0) DO\n"
               "  BEGIN\n"
               "    VERSAOANTES = NULL;\n"
               "    SELECT RDB$RECORD_VERSION %1 INTO :VERSAOANTES;\n"
               "    EXECUTE PROCEDURE PTRAVA_COMPPROD(%2, %3, %4);\n"
               "    TRAVADA = 1;\n"
               "    WHEN GDSCODE deadlock, GDSCODE update_conflict DO\n"
               "    BEGIN\n"
               "      VERSAOAGORA = NULL;\n"
               "      SELECT RDB$RECORD_VERSION %1 INTO :VERSAOAGORA;\n"
               "      CONFLITOSTRAVA = CONFLITOSTRAVA + 1;\n"
               "      IF (VERSAOAGORA IS NOT DISTINCT FROM VERSAOANTES OR CONFLITOSTRAVA > %5) THEN\n"
               "        EXCEPTION;\n"
               "    END\n"
               "  END\n")
        .arg(linha, prod, empresa, grade, QString::number(kConflitosNoServidor));
}

// Prepared statements of the writer, one set per connection: dropped with the connection and
// rebuilt after a reconnection. A connection may be used from a thread of its own.
struct ComandosMvGeral
{
    explicit ComandosMvGeral(db::Conexao &c)
        : estado(c.estado()),
          // The write, the read of the mirror's inputs and, when foreseen, the mirror itself in
          // one execution per try.
          grava(c.preparar(QStringLiteral(
              "EXECUTE PROCEDURE PGRAVA_MVGERAL_ESPELHO(:PCODEMPRESA, :PCODPROD, :PCODGRADE, :PDT_MOVIMENTO, "
              ":PTIPOAGENTE, :PCODIGOAGENTE, :PTIPOMOV, :PDOCUMENTO, :PQUANTIDADE, :PPRECOCUSTO, "
              ":PPRECOVENDA, "
              ":PPRECOENTRADA, :PTURNO, :PUNIDADESAIDA, :PCONVERTER_QUANT_PRECO, :PBAIXAR_OUTRO_PRODUTO, "
              ":POPERACAO, :PESTOQUEPREVISTO, :PDESCRICAOPREVISTA, :PESPELHOPREVISTO)"))),
          leEspelho(c.preparar(
              QStringLiteral("SELECT P.DESCRICAO, C.ESTOQUE FROM RDB$DATABASE "
                             "LEFT JOIN PRODUTO P ON P.CODPROD = :PCODPROD "
                             "LEFT JOIN COMPPROD C ON C.CODPROD = :PCODPROD AND C.CODGRADE = :PCODGRADE "
                             "AND C.CODEMPRESA = :PCODEMPRESA"))),
          gravaEspelho(c.preparar(QStringLiteral(
              "UPDATE COMPPROD SET ESPELHOESTOQUE = :PESPELHOESTOQUE WHERE CODPROD = :PCODPROD "
              "AND CODGRADE = :PCODGRADE AND CODEMPRESA = :PCODEMPRESA"))),
          // A later plain inclusion of a grade this transaction has written: the grade is locked by
          // it, so its stock is the one foreseen and the mirror waits for the commit.
          gravaSemEspelho(c.preparar(QStringLiteral(
              "EXECUTE PROCEDURE PGRAVA_MVGERAL(:PCODEMPRESA, :PCODPROD, :PCODGRADE, :PDT_MOVIMENTO, "
              ":PTIPOAGENTE, :PCODIGOAGENTE, :PTIPOMOV, :PDOCUMENTO, :PQUANTIDADE, :PPRECOCUSTO, "
              ":PPRECOVENDA, :PPRECOENTRADA, :PTURNO, :PUNIDADESAIDA, :PCONVERTER_QUANT_PRECO, "
              ":PBAIXAR_OUTRO_PRODUTO, :POPERACAO)"))),
          // Only when the grade still has the stock and the product the description foreseen.
          espelhoPendente(c.preparar(QStringLiteral(
              "UPDATE COMPPROD SET ESPELHOESTOQUE = :PESPELHOESTOQUE WHERE CODPROD = :PCODPROD "
              "AND CODGRADE = :PCODGRADE AND CODEMPRESA = :PCODEMPRESA AND ESTOQUE = :PESTOQUE "
              "AND (SELECT DESCRICAO FROM PRODUTO WHERE CODPROD = :PCODPROD) IS NOT DISTINCT FROM "
              ":PDESCRICAO"))),
          // The lock, and the grade's stock and description as it finds them: held from here to the
          // commit, the stock is the one the next write foresees its mirror from.
          trava(c.preparar(
              QStringLiteral(
                  "EXECUTE BLOCK (PCODPROD VARCHAR(6) = :PCODPROD, PCODEMPRESA VARCHAR(2) = :PCODEMPRESA, "
                  "PCODGRADE VARCHAR(4) = :PCODGRADE) RETURNS (DESCRICAO VARCHAR(60), ESTOQUE NUMERIC(18,4)) "
                  "AS\n") +
              declaracoesTrava() + QStringLiteral("BEGIN\n") +
              travaNoServidor(QStringLiteral(":PCODPROD"), QStringLiteral(":PCODEMPRESA"),
                              QStringLiteral(":PCODGRADE")) +
              QStringLiteral("  SELECT P.DESCRICAO, C.ESTOQUE FROM RDB$DATABASE\n"
                             "    LEFT JOIN PRODUTO P ON P.CODPROD = :PCODPROD\n"
                             "    LEFT JOIN COMPPROD C ON C.CODPROD = :PCODPROD AND C.CODGRADE = :PCODGRADE\n"
                             "      AND C.CODEMPRESA = :PCODEMPRESA\n"
                             "    INTO :DESCRICAO, :ESTOQUE;\n"
                             "  SUSPEND;\n"
                             "END"))),
          produtoMovido(c.preparar(QStringLiteral(
              "EXECUTE PROCEDURE PCONV_BAIXA_QUANT_PRECO_DESC(:PCODPROD, 0, 0, 0, :PUNIDADESAIDA, :PTIPOMOV, "
              ":PCONVERTER, :PBAIXAR)")))
    {
    }

    std::shared_ptr<db::EstadoConexao> estado;
    db::Comando grava;
    db::Comando leEspelho;
    db::Comando gravaEspelho;
    db::Comando gravaSemEspelho;
    db::Comando espelhoPendente;
    db::Comando trava;
    db::Comando produtoMovido;
    // gravaMvGeralEmBloco's statements, by the number of movements.
    std::map<size_t, std::unique_ptr<db::Comando>> blocos;
    // Description and stock of each product grade as this connection's last write left them,
    // from which the next inclusion foresees its mirror; the mirror text up to the stock, which
    // only the description changes, is kept with them.
    struct Visto
    {
        QString descricao;
        Decimal estoque;
        QByteArray inicioEspelho;
    };
    QHash<QString, Visto> vistos;
    // The grades the transaction numbered `transacao` has written through the writer; a pending
    // one's mirror is written just before the commit, with the date of its last write.
    struct DaTransacao
    {
        bool pendente = false;
        QString codEmpresa, codProd, codGrade;
        QString descricao;
        Decimal estoque;
        QString data;
    };
    std::uint64_t transacao = 0;
    QHash<QString, DaTransacao> daTransacao;
    bool despejoMarcado = false;
    QByteArray textoEspelho;
    QCryptographicHash md5{QCryptographicHash::Md5};
};

std::mutex g_mutexComandos;
std::map<const db::Conexao *, std::unique_ptr<ComandosMvGeral>> g_comandos;

ComandosMvGeral &comandos(db::Conexao &c)
{
    std::lock_guard<std::mutex> trava(g_mutexComandos);
    auto it = g_comandos.find(&c);
    if (it == g_comandos.end()) {
        QObject::connect(&c, &QObject::destroyed, [p = &c] {
            std::unique_ptr<ComandosMvGeral> fora;
            std::lock_guard<std::mutex> t(g_mutexComandos);
            auto i = g_comandos.find(p);
            if (i != g_comandos.end()) {
                fora = std::move(i->second);
                g_comandos.erase(i);
            }
        });
        it = g_comandos.emplace(&c, nullptr).first;
    }
    if (!it->second || it->second->estado != c.estado())
        it->second = std::make_unique<ComandosMvGeral>(c);
    return *it->second;
}

QString verbo(const QString &operacao)
{
    if (operacao == QLatin1String("I"))
        return QStringLiteral("incluir");
    if (operacao == QLatin1String("A"))
        return QStringLiteral("alterar");
    return QStringLiteral("excluir");
}

QString cabecalhoErro(const QString &operacao)
{
    if (operacao == QLatin1String("I"))
        return QStringLiteral("Ocorreu o seguinte erro durante a inclusão  no arquivo MvGeral:\r");
    if (operacao == QLatin1String("A"))
        return QStringLiteral("Ocorreu o seguinte erro durante a alteração no arquivo MvGeral:\r");
    return QStringLiteral("Ocorreu o seguinte erro durante a exclusão  no arquivo MvGeral:\r");
}

// "0" + TipoMov read as an integer; a text that is no number (or too large) counts as 0.
int tipoComoInteiro(const QString &tipoMov)
{
    // Read in place: the writer asks it on every write.
    qint64 n = 0;
    for (const QChar ch : QStringView(tipoMov).trimmed()) {
        if (ch < QLatin1Char('0') || ch > QLatin1Char('9'))
            return 0;
        n = n * 10 + (ch.unicode() - '0');
        if (n > std::numeric_limits<int>::max())
            return 0;
    }
    return int(n);
}

QString conselho(const QString &tipoMov)
{
    return tipoComoInteiro(tipoMov) < 50
               ? QStringLiteral("Exclua o produto e inclua novamente!")
               : QStringLiteral("Cancele o faturamento e fature novamente o pedido!");
}

void gravaEspelho(ComandosMvGeral &cmds, const QString &codProd, const QString &codGrade,
                  const QString &codEmpresa, const QString &descricao, const Decimal &estoque,
                  const QString &data)
{
    const QString md5 = FMD5Espelho(textoEspelhoEstoque(codProd, descricao, estoque, data));
    try {
        cmds.gravaEspelho.bind(u"PESPELHOESTOQUE", md5)
            .bind(u"PCODPROD", codProd)
            .bind(u"PCODGRADE", codGrade)
            .bind(u"PCODEMPRESA", codEmpresa);
        cmds.gravaEspelho.executar();
    } catch (const db::ErroBanco &e) {
        throw ErroNegocio(QStringLiteral("Erro ao inserir o MD5 da relação das mercadorias em estoque.\r") +
                          e.mensagem());
    }
}

// A station writes many rows of one day: the last date read is kept.
QDate dataDoMovimento(const QString &texto)
{
    thread_local QString ultimo;
    thread_local QDate data;
    // An empty text equals the null one the cache starts with: it must never take the empty date.
    if (!data.isValid() || texto != ultimo) {
        data = textoParaDataGravada(texto);
        ultimo = texto;
    }
    return data;
}

QString chaveGrade(const QString &codEmpresa, const QString &codProd, const QString &codGrade)
{
    QString chave;
    chave.reserve(codEmpresa.size() + codProd.size() + codGrade.size() + 2);
    chave += codEmpresa;
    chave += QLatin1Char('|');
    chave += codProd;
    chave += QLatin1Char('|');
    chave += codGrade;
    return chave;
}

// The write's own parameters, the same first seventeen of both write statements.
void ligaMovimento(db::Comando &c, const MovimentoEstoque &m, const QDate &data, int base = 0)
{
    c.bind(base + gCodEmpresa, m.codEmpresa)
        .bind(base + gCodProd, m.codProd)
        .bind(base + gCodGrade, m.codGrade)
        .bind(base + gDtMovimento, data)
        .bind(base + gTipoAgente, m.tipoAgente)
        .bind(base + gCodigoAgente, m.codigoAgente)
        .bind(base + gTipoMov, m.tipoMov)
        .bind(base + gDocumento, m.documento)
        .bind(base + gQuantidade, m.quantidade)
        .bind(base + gPrecoCusto, m.precoCusto)
        .bind(base + gPrecoVenda, m.precoVenda)
        .bind(base + gPrecoEntrada, m.precoEntrada)
        .bind(base + gTurno, m.turno)
        .bind(base + gUnidadeSaida, m.unidadeSaida)
        .bind(base + gConverterQuantPreco, m.converterQuantPreco)
        .bind(base + gBaixarOutroProduto, m.baixarOutroProduto)
        .bind(base + gOperacao, m.operacao);
}

// The grade's description and stock as a write or the grade's lock left them; a grade without a
// stock row is forgotten.
void anotaVisto(ComandosMvGeral &cmds, const QString &chave, const QString &codProd, const QString &descricao,
                const db::Valor &estoque)
{
    if (cmds.vistos.size() > 4096)
        cmds.vistos.clear();
    if (db::ehNulo(estoque)) {
        cmds.vistos.remove(chave);
        return;
    }
    const auto v = cmds.vistos.find(chave);
    if (v != cmds.vistos.end() && v->descricao == descricao)
        v->estoque = db::paraDecimal(estoque);
    else
        cmds.vistos.insert(chave,
                           {descricao, db::paraDecimal(estoque), inicioTextoEspelho(codProd, descricao)});
}

// An inclusion without conversion moves the stock by its quantity wherever it falls in the ledger:
// from the stock this connection last saw, the digest of the stock after it is known before the
// write. The procedure writes it only when that is the stock it finds, and only when the product
// moved is its own (one that moves a substitute drops the foresight).
void preveEspelho(ComandosMvGeral &cmds, db::Comando &grava, const MovimentoEstoque &m, const QString &chave,
                  const QString &data, int base = 0)
{
    const auto it = (m.operacao == QLatin1String("I") && m.converterQuantPreco != QLatin1String("S"))
                        ? cmds.vistos.constFind(chave)
                        : cmds.vistos.constEnd();
    if (it == cmds.vistos.constEnd()) {
        grava.bind(base + gEstoquePrevisto, db::Nulo)
            .bind(base + gDescricaoPrevista, db::Nulo)
            .bind(base + gEspelhoPrevisto, db::Nulo);
        return;
    }
    const Decimal estoque =
        tipoComoInteiro(m.tipoMov) > 50 ? it->estoque - m.quantidade : it->estoque + m.quantidade;
    // The same text as textoEspelhoEstoque, in buffers the connection keeps.
    QByteArray &texto = cmds.textoEspelho;
    texto.resize(0);
    texto.append(it->inicioEspelho);
    acrescentaFimTextoEspelho(texto, estoque, data);
    cmds.md5.reset();
    cmds.md5.addData(texto);
    grava.bind(base + gEstoquePrevisto, estoque)
        .bind(base + gDescricaoPrevista, it->descricao)
        .bind(base + gEspelhoPrevisto, hexMaiusculo(cmds.md5.result()));
}

void atualizaEspelho(ComandosMvGeral &cmds, const QString &codProd, const QString &codGrade,
                     const QString &codEmpresa, const QString &data)
{
    cmds.leEspelho.bind(u"PCODPROD", codProd).bind(u"PCODGRADE", codGrade).bind(u"PCODEMPRESA", codEmpresa);
    const db::Resultado r = cmds.leEspelho.executar();
    const db::Linha &l = r.primeira();
    gravaEspelho(cmds, codProd, codGrade, codEmpresa, l.texto(u"DESCRICAO"), l.decimal(u"ESTOQUE"), data);
}

// The pending mirrors of the connection's transaction, each with the digest its last write would
// have written; a grade whose stock or description is no longer the one foreseen gets the digest
// of what it has.
void despejaEspelhos(ComandosMvGeral &cmds)
{
    for (auto it = cmds.daTransacao.begin(); it != cmds.daTransacao.end(); ++it) {
        ComandosMvGeral::DaTransacao &g = it.value();
        if (!g.pendente)
            continue;
        cmds.espelhoPendente
            .bind(u"PESPELHOESTOQUE",
                  FMD5Espelho(textoEspelhoEstoque(g.codProd, g.descricao, g.estoque, g.data)))
            .bind(u"PCODPROD", g.codProd)
            .bind(u"PCODGRADE", g.codGrade)
            .bind(u"PCODEMPRESA", g.codEmpresa)
            .bind(u"PESTOQUE", g.estoque)
            .bind(u"PDESCRICAO", g.descricao);
        cmds.espelhoPendente.executar();
        if (cmds.espelhoPendente.linhasAfetadas() == 0)
            atualizaEspelho(cmds, g.codProd, g.codGrade, g.codEmpresa, g.data);
        g.pendente = false;
    }
}

void despejaEspelhosAoConfirmar(db::Conexao &conexao)
{
    ComandosMvGeral &cmds = comandos(conexao);
    if (cmds.transacao == conexao.numeroTransacao())
        despejaEspelhos(cmds);
}

// The movement's own checks; its date as the ledger keeps it.
QDate validaMovimento(const MovimentoEstoque &m)
{
    if (m.operacao != QLatin1String("I") && m.operacao != QLatin1String("A") &&
        m.operacao != QLatin1String("E"))
        throw ErroNegocio(
            QStringLiteral("Foi passada uma operação inválida p/ a função \"FGrava_MvGeral\"!"));
    QDate data;
    try {
        data = dataDoMovimento(m.dtMovimento);
    } catch (const ErroConversao &) {
        throw ErroNegocio(QStringLiteral("Erro ao tentar ") + verbo(m.operacao) +
                          QStringLiteral(" na MvGeral: \"A data do movimento é inválida!\""));
    }
    // No document sends a negative quantity: the type of movement says which way the stock goes.
    if (m.quantidade.sinal() < 0)
        throw ErroNegocio(
            QStringLiteral("Erro ao tentar ") + verbo(m.operacao) +
            QStringLiteral(" na MvGeral: \"A quantidade do movimento não pode ser negativa!\""));
    // The ledger's columns are NUMERIC(18,4): fourteen digits before the point.
    static const CapacidadeNumerica coluna = FCapacidadeColuna(18, 4, 8);
    for (const auto &[valor, campo] : {std::pair{&m.quantidade, "Quantidade"},
                                       {&m.precoCusto, "Preço de custo"},
                                       {&m.precoVenda, "Preço de venda"},
                                       {&m.precoEntrada, "Preço de entrada"}})
        if (const QString erro = FRecusaValorForaDoCampo(*valor, coluna, QString::fromUtf8(campo));
            !erro.isEmpty())
            throw ErroNegocio(QStringLiteral("Erro ao tentar ") + verbo(m.operacao) +
                              QStringLiteral(" na MvGeral: \"") + erro + u'"');

    return data;
}

} // namespace

// --- Writer ---

void FGrava_MvGeral(db::Conexao &conexao, const Sessao &sessao, const MovimentoEstoque &m)
{
    exigeTransacao(conexao, QStringLiteral("FGrava_MvGeral"));
    const QDate data = validaMovimento(m);

    try {
        ComandosMvGeral &cmds = comandos(conexao);
        if (cmds.transacao != conexao.numeroTransacao()) {
            cmds.transacao = conexao.numeroTransacao();
            cmds.daTransacao.clear();
            cmds.despejoMarcado = false;
        }
        const QString chave = chaveGrade(m.codEmpresa, m.codProd, m.codGrade);
        const bool simples = m.operacao == QLatin1String("I") &&
                             m.converterQuantPreco != QLatin1String("S") &&
                             m.baixarOutroProduto != QLatin1String("S");
        if (m.converterQuantPreco == QLatin1String("S") || m.baixarOutroProduto == QLatin1String("S")) {
            // The stock may move under another product's grade: the pending mirrors are written as
            // their last writes left them, and no later write foresees from them.
            despejaEspelhos(cmds);
            cmds.daTransacao.clear();
        }
        const auto daTransacao = simples ? cmds.daTransacao.find(chave) : cmds.daTransacao.end();
        const auto visto =
            daTransacao != cmds.daTransacao.end() ? cmds.vistos.find(chave) : cmds.vistos.end();
        db::Resultado r;
        if (visto != cmds.vistos.end()) {
            // This transaction wrote the grade and holds its lock: the stock after the write is the
            // one foreseen, and the mirror waits for the commit.
            ligaMovimento(cmds.gravaSemEspelho, m, data);
            cmds.gravaSemEspelho.executar();
            visto->estoque = tipoComoInteiro(m.tipoMov) > 50 ? visto->estoque - m.quantidade
                                                             : visto->estoque + m.quantidade;
            ComandosMvGeral::DaTransacao &g = daTransacao.value();
            g.pendente = true;
            g.descricao = visto->descricao;
            g.estoque = visto->estoque;
            g.data = sessao.DataMovAtual;
            if (!cmds.despejoMarcado) {
                conexao.antesDeConfirmar([c = &conexao] { despejaEspelhosAoConfirmar(*c); });
                cmds.despejoMarcado = true;
            }
            return;
        }
        ligaMovimento(cmds.grava, m, data);
        preveEspelho(cmds, cmds.grava, m, chave, sessao.DataMovAtual);
        r = cmds.grava.executar();
        const db::Linha &l = r.primeira();
        const QString descricao = db::paraTexto(l.valor(sDescricao));
        const Decimal estoque = db::paraDecimal(l.valor(sEstoque));
        if (db::paraInteiro(l.valor(sEspelhoGravado)) == 0)
            gravaEspelho(cmds, m.codProd, m.codGrade, m.codEmpresa, descricao, estoque, sessao.DataMovAtual);
        anotaVisto(cmds, chave, m.codProd, descricao, l.valor(sEstoque));
        cmds.daTransacao.insert(chave, {false, m.codEmpresa, m.codProd, m.codGrade, {}, {}, {}});
    } catch (const db::ErroDeadlock &) {
        // Not retried here: the transaction keeps the locks of what it wrote before, so the whole
        // unit of work is run again (PExecutaUnidade).
        throw;
    } catch (const db::ErroBanco &e) {
        throw ErroNegocio(cabecalhoErro(m.operacao) + e.mensagem() + QStringLiteral("\r") +
                          conselho(m.tipoMov));
    } catch (const ErroNegocio &e) {
        throw ErroNegocio(cabecalhoErro(m.operacao) + e.texto() + QStringLiteral("\r") + conselho(m.tipoMov));
    }
}

void gravaMvGeral(db::Conexao &conexao, const Sessao &sessao, const MovimentoEstoque &m, const QString &falha)
{
    try {
        FGrava_MvGeral(conexao, sessao, m);
    } catch (const ErroNegocio &e) {
        throw ErroNegocio(falha + QStringLiteral("\r") + e.texto());
    }
}

void gravaMvGeralEmBloco(db::Conexao &conexao, const Sessao &sessao,
                         std::span<const MovimentoComFalha> movimentos)
{
    const auto umPorUm = [&] {
        for (const MovimentoComFalha &m : movimentos)
            gravaMvGeral(conexao, sessao, m.movimento, m.falha);
    };
    exigeTransacao(conexao, QStringLiteral("FGrava_MvGeral"));
    ComandosMvGeral &cmds = comandos(conexao);
    if (cmds.transacao != conexao.numeroTransacao()) {
        cmds.transacao = conexao.numeroTransacao();
        cmds.daTransacao.clear();
        cmds.despejoMarcado = false;
    }
    // Only plain inclusions of distinct grades none of which this transaction wrote through the
    // later-write path: each one's foresight then depends on nothing the others change.
    std::vector<QString> chaves;
    std::vector<QDate> datas;
    bool juntos = movimentos.size() > 1 && movimentos.size() <= 32;
    for (const MovimentoComFalha &mf : movimentos) {
        if (!juntos)
            break;
        const MovimentoEstoque &m = mf.movimento;
        const QString chave = chaveGrade(m.codEmpresa, m.codProd, m.codGrade);
        const bool troca = m.baixarOutroProduto == QLatin1String("S");
        juntos = m.operacao == QLatin1String("I") && m.converterQuantPreco != QLatin1String("S") &&
                 std::find(chaves.begin(), chaves.end(), chave) == chaves.end() &&
                 (troca || !cmds.daTransacao.contains(chave));
        try {
            datas.push_back(validaMovimento(m));
        } catch (const ErroNegocio &) {
            juntos = false;
        }
        chaves.push_back(chave);
    }
    if (!juntos) {
        umPorUm();
        return;
    }
    const size_t n = movimentos.size();
    auto &bloco = cmds.blocos[n];
    if (!bloco) {
        static const char *const entradas[] = {
            "VARCHAR(2)",    "VARCHAR(6)",    "VARCHAR(4)",    "DATE",          "VARCHAR(1)",
            "VARCHAR(10)",   "VARCHAR(2)",    "VARCHAR(15)",   "NUMERIC(18,4)", "NUMERIC(18,4)",
            "NUMERIC(18,4)", "NUMERIC(18,4)", "VARCHAR(2)",    "VARCHAR(6)",    "VARCHAR(1)",
            "VARCHAR(1)",    "VARCHAR(1)",    "NUMERIC(18,4)", "VARCHAR(60)",   "VARCHAR(32)"};
        QStringList declaradas, saidas, corpo;
        for (size_t k = 0; k < n; ++k) {
            QStringList nomes;
            for (int j = 0; j < int(std::size(entradas)); ++j) {
                const QString nome = QStringLiteral("A%1_%2").arg(k).arg(j);
                declaradas << nome + u' ' + QLatin1String(entradas[j]) + QStringLiteral(" = :") + nome;
                nomes << u':' + nome;
            }
            saidas << QStringLiteral("D%1 VARCHAR(60), S%1 NUMERIC(18,4), G%1 SMALLINT").arg(k);
            corpo << QStringLiteral(
                         "  EXECUTE PROCEDURE PGRAVA_MVGERAL_ESPELHO(%1) RETURNING_VALUES :D%2, :S%2, "
                         ":G%2;\n")
                         .arg(nomes.join(QStringLiteral(", ")))
                         .arg(k);
        }
        bloco = std::make_unique<db::Comando>(
            conexao.preparar(QStringLiteral("EXECUTE BLOCK (%1) RETURNS (%2) AS\nBEGIN\n%3  SUSPEND;\nEND")
                                 .arg(declaradas.join(QStringLiteral(", ")),
                                      saidas.join(QStringLiteral(", ")), corpo.join(QString()))));
    }
    constexpr int kPorMovimento = gEspelhoPrevisto + 1;
    // Pending mirrors of earlier writes go first, as a write that may move another product's
    // grade writes them.
    if (std::any_of(movimentos.begin(), movimentos.end(), [](const MovimentoComFalha &m) {
            return m.movimento.baixarOutroProduto == QLatin1String("S");
        }))
        despejaEspelhos(cmds);
    for (size_t k = 0; k < n; ++k) {
        ligaMovimento(*bloco, movimentos[k].movimento, datas[k], int(k) * kPorMovimento);
        preveEspelho(cmds, *bloco, movimentos[k].movimento, chaves[k], sessao.DataMovAtual,
                     int(k) * kPorMovimento);
    }
    db::Resultado r;
    try {
        r = bloco->executar();
    } catch (const db::ErroDeadlock &) {
        throw;
    } catch (const db::ErroBanco &) {
        // The block's writes are undone with it: one by one, the one that fails says why.
        umPorUm();
        return;
    }
    const db::Linha &l = r.primeira();
    for (size_t k = 0; k < n; ++k) {
        const MovimentoEstoque &m = movimentos[k].movimento;
        try {
            try {
                if (m.baixarOutroProduto == QLatin1String("S"))
                    cmds.daTransacao.clear();
                const int base = int(k) * 3;
                const QString descricao = db::paraTexto(l.valor(base + sDescricao));
                const Decimal estoque = db::paraDecimal(l.valor(base + sEstoque));
                if (db::paraInteiro(l.valor(base + sEspelhoGravado)) == 0)
                    gravaEspelho(cmds, m.codProd, m.codGrade, m.codEmpresa, descricao, estoque,
                                 sessao.DataMovAtual);
                anotaVisto(cmds, chaves[k], m.codProd, descricao, l.valor(base + sEstoque));
                cmds.daTransacao.insert(chaves[k], {false, m.codEmpresa, m.codProd, m.codGrade, {}, {}, {}});
            } catch (const db::ErroDeadlock &) {
                throw;
            } catch (const db::ErroBanco &e) {
                throw ErroNegocio(cabecalhoErro(m.operacao) + e.mensagem() + QStringLiteral("\r") +
                                  conselho(m.tipoMov));
            } catch (const ErroNegocio &e) {
                throw ErroNegocio(cabecalhoErro(m.operacao) + e.texto() + QStringLiteral("\r") +
                                  conselho(m.tipoMov));
            }
        } catch (const ErroNegocio &e) {
            throw ErroNegocio(movimentos[k].falha + QStringLiteral("\r") + e.texto());
        }
    }
}

std::vector<GradeATravar> FGradesATravar(db::Conexao &conexao,
                                         const std::vector<MovimentoEstoque> &movimentos)
{
    exigeTransacao(conexao, QStringLiteral("PTravaGradesEmOrdem"));
    ComandosMvGeral &cmds = comandos(conexao);
    const auto ordem = [](const GradeATravar &a, const GradeATravar &b) {
        return std::tie(a.codProd, a.codGrade, a.codEmpresa) < std::tie(b.codProd, b.codGrade, b.codEmpresa);
    };
    std::set<GradeATravar, decltype(ordem)> grades(ordem);
    for (const MovimentoEstoque &m : movimentos) {
        QString codProd = m.codProd;
        if (m.baixarOutroProduto == QLatin1String("S")) {
            try {
                cmds.produtoMovido.bind(u"PCODPROD", m.codProd)
                    .bind(u"PUNIDADESAIDA", m.unidadeSaida)
                    .bind(u"PTIPOMOV", m.tipoMov)
                    .bind(u"PCONVERTER", m.converterQuantPreco)
                    .bind(u"PBAIXAR", m.baixarOutroProduto);
                codProd = cmds.produtoMovido.executar().primeira().texto(u"PSCODPROD");
            } catch (const db::ErroExcecaoBanco &) {
                // An unknown product: its own write says so.
                continue;
            }
        }
        grades.insert({codProd, m.codGrade, m.codEmpresa});
    }
    return {grades.begin(), grades.end()};
}

namespace {

// The lock of several grades as a piece of a block, its names starting with `prefixo`: each grade's
// inputs, the statements that take it and read its description and stock, and the outputs.
TravaNoBloco pedacoTrava(std::span<const GradeATravar> grades, const QString &prefixo)
{
    QStringList entradas, saidas, corpo;
    TravaNoBloco t;
    for (size_t k = 0; k < grades.size(); ++k) {
        const QString n = prefixo + QString::number(k);
        entradas
            << QStringLiteral("P%1 VARCHAR(6) = :P%1, E%1 VARCHAR(2) = :E%1, G%1 VARCHAR(4) = :G%1").arg(n);
        saidas << QStringLiteral("D%1 VARCHAR(60), S%1 NUMERIC(18,4)").arg(n);
        corpo << travaNoServidor(QStringLiteral(":P") + n, QStringLiteral(":E") + n,
                                 QStringLiteral(":G") + n) +
                     QStringLiteral("  SELECT P.DESCRICAO, C.ESTOQUE FROM RDB$DATABASE\n"
                                    "    LEFT JOIN PRODUTO P ON P.CODPROD = :P%1\n"
                                    "    LEFT JOIN COMPPROD C ON C.CODPROD = :P%1 AND C.CODGRADE = :G%1\n"
                                    "      AND C.CODEMPRESA = :E%1\n"
                                    "    INTO :D%1, :S%1;\n")
                         .arg(n);
        t.valores.push_back({u'P' + n, grades[k].codProd});
        t.valores.push_back({u'E' + n, grades[k].codEmpresa});
        t.valores.push_back({u'G' + n, grades[k].codGrade});
    }
    t.entradas = entradas.join(QStringLiteral(", "));
    t.saidas = saidas.join(QStringLiteral(", "));
    t.declaracoes = declaracoesTrava();
    t.corpo = corpo.join(QString());
    return t;
}

void anotaTravadas(ComandosMvGeral &cmds, std::span<const GradeATravar> grades, const db::Linha &l,
                   const QString &prefixo)
{
    for (size_t k = 0; k < grades.size(); ++k) {
        const GradeATravar &g = grades[k];
        const QString n = prefixo + QString::number(k);
        anotaVisto(cmds, chaveGrade(g.codEmpresa, g.codProd, g.codGrade), g.codProd,
                   db::paraTexto(l.valor(u'D' + n)), l.valor(u'S' + n));
    }
}

// Several grades locked in one round trip, in their order, each with the stock and description it
// has once locked: a writer holding a number other counters wait on takes them all at once. A
// conflict the server hands back asks for them all again: those already taken are this
// transaction's own.
void travaVarias(db::Conexao &conexao, ComandosMvGeral &cmds, std::span<const GradeATravar> grades,
                 int conflitosPorGrade)
{
    const TravaNoBloco t = pedacoTrava(grades, QString());
    const QString sql = QStringLiteral("EXECUTE BLOCK (%1) RETURNS (%2) AS\n%3BEGIN\n%4  SUSPEND;\nEND")
                            .arg(t.entradas, t.saidas, t.declaracoes, t.corpo);
    const int limite = conflitosPorGrade * int(grades.size());
    for (int conflitos = 0;; ++conflitos) {
        try {
            const db::Resultado r = conexao.consultarComPresentes(sql, t.valores);
            if (!r.vazio())
                anotaTravadas(cmds, grades, r.primeira(), QString());
            return;
        } catch (const db::ErroDeadlock &e) {
            if (!db::conflitoDeAtualizacao(e) || conflitos >= limite)
                throw;
        }
    }
}

} // namespace

void PTravaGrades(db::Conexao &conexao, const std::vector<GradeATravar> &grades)
{
    constexpr int kConflitosTrava = 20;
    exigeTransacao(conexao, QStringLiteral("PTravaGradesEmOrdem"));
    ComandosMvGeral &cmds = comandos(conexao);
    if (grades.size() > 1) {
        // In blocks of a few dozen: the engine's messages have a size limit.
        constexpr size_t kPorBloco = kGradesNoBloco;
        for (size_t inicio = 0; inicio < grades.size(); inicio += kPorBloco)
            travaVarias(conexao, cmds,
                        std::span(grades).subspan(inicio, std::min(kPorBloco, grades.size() - inicio)),
                        kConflitosTrava);
        return;
    }
    for (const GradeATravar &g : grades) {
        cmds.trava.bind(u"PCODPROD", g.codProd)
            .bind(u"PCODEMPRESA", g.codEmpresa)
            .bind(u"PCODGRADE", g.codGrade);
        // The holder we waited for committed: the grades are taken in one order, so the wait
        // crossed no one and the lock is asked again instead of running the whole unit again.
        for (int conflitos = 0;; ++conflitos) {
            try {
                const db::Resultado r = cmds.trava.executar();
                if (!r.vazio())
                    anotaVisto(cmds, chaveGrade(g.codEmpresa, g.codProd, g.codGrade), g.codProd,
                               db::paraTexto(r.primeira().valor(0)), r.primeira().valor(1));
                break;
            } catch (const db::ErroDeadlock &e) {
                if (!db::conflitoDeAtualizacao(e) || conflitos >= kConflitosTrava)
                    throw;
            }
        }
    }
}

void PTravaGradesEmOrdem(db::Conexao &conexao, const std::vector<MovimentoEstoque> &movimentos)
{
    PTravaGrades(conexao, FGradesATravar(conexao, movimentos));
}

TravaNoBloco FTravaNoBloco(const std::vector<GradeATravar> &grades)
{
    if (grades.size() > kGradesNoBloco)
        throw db::ErroUso(QStringLiteral("FTravaNoBloco: mais de %1 grades.").arg(kGradesNoBloco));
    return pedacoTrava(grades, QStringLiteral("TG"));
}

void PAnotaTravaNoBloco(db::Conexao &conexao, const std::vector<GradeATravar> &grades, const db::Linha &linha)
{
    anotaTravadas(comandos(conexao), grades, linha, QStringLiteral("TG"));
}

// --- Stock mirror ---

QByteArray textoEspelhoEstoque(const QString &codProd, const QString &descricao, const Decimal &estoque,
                               const QString &data)
{
    QByteArray bytes = inicioTextoEspelho(codProd, descricao);
    acrescentaFimTextoEspelho(bytes, estoque, data);
    return bytes;
}

QString FMD5Espelho(const QByteArray &texto)
{
    return hexMaiusculo(QCryptographicHash::hash(texto, QCryptographicHash::Md5));
}

void PAtualizaEspelhoEstoque(db::Conexao &conexao, const Sessao &sessao, const QString &codProd,
                             const QString &codGrade, const QString &codEmpresa)
{
    exigeTransacao(conexao, QStringLiteral("PAtualizaEspelhoEstoque"));
    ComandosMvGeral &cmds = comandos(conexao);
    atualizaEspelho(cmds, codProd, codGrade, codEmpresa, sessao.DataMovAtual);
    // Written now: nothing of the grade is left for the commit.
    if (cmds.transacao == conexao.numeroTransacao()) {
        const auto it = cmds.daTransacao.find(chaveGrade(codEmpresa, codProd, codGrade));
        if (it != cmds.daTransacao.end())
            it->pendente = false;
    }
}

// --- Conversion ---

QString FTraduzErroEstoque(const QString &mensagemBanco)
{
    // The engine's text holds one message per line; the first that matches decides.
    for (const QString &linha : mensagemBanco.split(QLatin1Char('\n'))) {
        if (linha.contains(QStringLiteral("Exceção Produto01")))
            return QStringLiteral("Código de Produto não cadastrado.");
        if (linha.contains(QStringLiteral("Exceção MvGeral01")))
            return QStringLiteral("Movimento não localizado na MvGeral.");
    }
    return {};
}

Recusa FConverteQuantidade(db::Conexao &conexao, ConversaoEstoque &v, const QString &tipoMov,
                           const QString &converter, const QString &baixarOutroProduto)
{
    try {
        const db::Resultado r = conexao.consultar(
            QStringLiteral("EXECUTE PROCEDURE PCONV_BAIXA_QUANT_PRECO_DESC(:PCODPROD, :PQUANTIDADE, :PPRECO, "
                           ":PDESCONTO, :PUNIDADESAIDA, :PTIPOMOV, :PCONVERTER, :PBAIXAR)"),
            {{QStringLiteral("PCODPROD"), v.codProd},
             {QStringLiteral("PQUANTIDADE"), v.quantidade},
             {QStringLiteral("PPRECO"), v.preco},
             {QStringLiteral("PDESCONTO"), v.desconto},
             {QStringLiteral("PUNIDADESAIDA"), v.unidadeSaida},
             {QStringLiteral("PTIPOMOV"), tipoMov},
             {QStringLiteral("PCONVERTER"), converter},
             {QStringLiteral("PBAIXAR"), baixarOutroProduto}});
        const db::Linha &l = r.primeira();
        v.codProd = l.texto(u"PSCODPROD");
        v.quantidade = Decimal::doDouble(l.real(u"PSQUANTIDADE"));
        v.preco = Decimal::doDouble(l.real(u"PSPRECO"));
        v.desconto = Decimal::doDouble(l.real(u"PSDESCONTO"));
        v.unidadeSaida = l.texto(u"PSUNIDADESAIDA");
        return {};
    } catch (const db::ErroBanco &e) {
        QString texto = FTraduzErroEstoque(e.mensagem());
        if (texto.isEmpty())
            for (const QString &linha : e.mensagem().split(QLatin1Char('\n')))
                texto += QStringLiteral("\r") + linha;
        return Recusa::de(
                   QStringLiteral("Ocorreu o seguinte erro ao tentar converter a quantidade do produto \"") +
                   v.codProd + QStringLiteral("\":\r") + texto)
            .comTitulo(QStringLiteral("Atenção! "));
    }
}

// --- Ledger reads ---

void PEstoqueAnterior(db::Conexao &conexao, const QString &codEmpresa, const QString &codProd,
                      const QString &codGrade, const QString &data, EstoqueAnterior &v)
{
    if (codEmpresa.isEmpty() || codProd.isEmpty() || codGrade.isEmpty() || data.isEmpty())
        return;
    const QDate d = textoParaData(data);
    // The last row on or before the date: the latest date, then the highest sequence.
    const db::Resultado r = conexao.consultar(
        QStringLiteral(
            "SELECT FIRST 1 ESTOQANT, QUANTIDADE, TIPOMOV, PRECOMEDIO, PRECOCUSTO FROM MVGERAL "
            "WHERE CODEMPRESA = :PCODEMPRESA AND CODPROD = :PCODPROD AND CODGRADE = :PCODGRADE "
            "AND DT_MOVIMENTO <= :PDATA "
            "ORDER BY CODEMPRESA DESC, CODPROD DESC, CODGRADE DESC, DT_MOVIMENTO DESC, SEQUENCIA DESC"),
        {{QStringLiteral("PCODEMPRESA"), codEmpresa},
         {QStringLiteral("PCODPROD"), codProd},
         {QStringLiteral("PCODGRADE"), codGrade},
         {QStringLiteral("PDATA"), d}});
    if (r.vazio()) {
        v = EstoqueAnterior{};
        return;
    }
    const db::Linha &l = r.primeira();
    const bool saida = tipoComoInteiro(l.texto(u"TIPOMOV")) > 50;
    v.estoque = saida ? l.decimal(u"ESTOQANT") - l.decimal(u"QUANTIDADE")
                      : l.decimal(u"ESTOQANT") + l.decimal(u"QUANTIDADE");
    v.precoMedio = l.decimal(u"PRECOMEDIO");
    v.precoCusto = l.decimal(u"PRECOCUSTO");
}

// --- Item and order amounts ---

Decimal FValorItemIPI(const Decimal &quantidade, const Decimal &precoUnit, const Decimal &descontoVlr,
                      const Decimal &descontoPerc, const Decimal &aliqIPI)
{
    const Decimal cem(100);
    return (quantidade * precoUnit * (Decimal(1) + aliqIPI / cem) - quantidade * descontoVlr) *
           (Decimal(1) - descontoPerc / cem);
}

Decimal FValorICMSItem(const QString &tipoFisc, const Decimal &quantidade, const Decimal &preco,
                       const Decimal &descVlr, const Decimal &descPerc, const Decimal &aliqIPI,
                       const Decimal &aliqICM, const Decimal &baseICM)
{
    const Decimal cem(100);
    Decimal base = quantidade * (preco - descVlr) * (Decimal(1) - descPerc / cem);
    if (tipoFisc == QLatin1String("1"))
        base += quantidade * preco * aliqIPI / cem;
    return base * baseICM / cem * aliqICM / cem;
}

Decimal FTotalPedido(db::Conexao &conexao, const TotalPedidoArgs &a)
{
    int decimais = a.decimais;
    if (decimais == 0) {
        const db::Resultado p =
            conexao.consultar(QStringLiteral("SELECT DECIMAISPRECOSPRODUTO FROM PARAFAT"));
        decimais = p.vazio() ? 0 : int(p.primeira().inteiro(u"DECIMAISPRECOSPRODUTO"));
        if (decimais == 0)
            decimais = 5;
    }
    const db::Resultado linhas = conexao.consultar(
        QStringLiteral(
            "SELECT QUANTIDADE, PRECOUNIT, DESCONTOVLR FROM PEDIDOI WHERE CODEMPRESA = :PCODEMPRESA "
            "AND TIPOPEDIDO = :PTIPOPEDIDO AND CODPEDIDO = :PCODPEDIDO"),
        {{QStringLiteral("PCODEMPRESA"), a.codEmpresa},
         {QStringLiteral("PTIPOPEDIDO"), a.tipoPedido},
         {QStringLiteral("PCODPEDIDO"), a.codPedido}});
    std::vector<ItemTotalPedido> itens;
    for (const db::Linha &l : linhas)
        itens.push_back({l.decimal(u"QUANTIDADE"), l.decimal(u"PRECOUNIT"), l.decimal(u"DESCONTOVLR")});
    return FTotalPedido(itens, a, decimais);
}

int FDecimaisValorNota(int decimaisPrecoDigNf, int decimaisTotalNf)
{
    if (decimaisPrecoDigNf > 0)
        return decimaisPrecoDigNf;
    return decimaisTotalNf > 0 ? decimaisTotalNf : 2;
}

int FDecimaisValorNota(db::Conexao &conexao)
{
    const db::Resultado r = conexao.consultar(QStringLiteral(
        "SELECT (SELECT FIRST 1 DECIMAISPRECODIGNF FROM PARAFAT) AS PRECO, (SELECT FIRST 1 DECIMAIS FROM "
        "TABULANF WHERE UPPER(TABELA) = 'NFSAIDC' AND UPPER(CAMPO) = 'TOTALNF') AS LAYOUT FROM "
        "RDB$DATABASE"));
    const db::Linha &l = r.primeira();
    return FDecimaisValorNota(int(l.decimal(u"PRECO").parteInteira()),
                              int(l.decimal(u"LAYOUT").parteInteira()));
}

Decimal FFreteNoTotalNota(int tipoFrete, const Decimal &frete, bool somaFreteCifTotal)
{
    return tipoFrete == 2 || (tipoFrete == 1 && somaFreteCifTotal) ? frete : Decimal();
}

Decimal FTotalPedido(const std::vector<ItemTotalPedido> &itens, const TotalPedidoArgs &a, int decimais)
{
    const auto R = [decimais](const Decimal &x) { return FArredondaValor(decimais, x); };
    Decimal total;
    for (const ItemTotalPedido &i : itens)
        total = R(total + (i.precoUnit - i.descontoVlr) * i.quantidade);
    // the percentage's value rounded, then taken off: as each invoice and the order's stored total do
    if (a.aplicaDesconto)
        total = R(total - R(total * a.descontoPerc / Decimal(100)) - (a.descontoVlr + a.outraDeducao));
    const QString tf = a.tipoFrete.trimmed();
    if (tf.isEmpty() || tf == QLatin1String("2") || tf == QLatin1String("3"))
        total = R(total + a.frete + a.outrasDespesas + a.seguro);
    else
        total = R(total + a.outrasDespesas + a.seguro);
    return R(total);
}

Recusa FValidaFracionado(db::Conexao &conexao, const QString &codProd, const QString &quantidade)
{
    const std::optional<Decimal> q = FLeNumeroDigitado(quantidade);
    if (!q)
        return {};
    if ((q->abs() - Decimal(q->abs().parteInteira())).zero())
        return {};
    const db::Resultado r = conexao.consultar(
        QStringLiteral("SELECT (SELECT FIRST 1 CONTROLAPRODUTOFRACIONADO FROM PARAFAT) AS CONTROLE, "
                       "P.FRACIONADO, B.FRACIONADO AS FRACIONADOBAIXA, P.CODPRODBAIXA FROM PRODUTO P "
                       "LEFT JOIN PRODUTO B ON B.CODPROD = P.CODPRODBAIXA WHERE P.CODPROD = :PCODPROD"),
        {{QStringLiteral("PCODPROD"), codProd}});
    if (r.vazio())
        return {};
    const db::Linha &l = r.primeira();
    const QString fracionado =
        l.texto(u"CODPRODBAIXA").trimmed().isEmpty() ? l.texto(u"FRACIONADO") : l.texto(u"FRACIONADOBAIXA");
    if (l.texto(u"CONTROLE") == QLatin1String("S") && fracionado != QLatin1String("S"))
        return Recusa::de(QStringLiteral("Esse produto não pode ser fracionado."))
            .comTitulo(QStringLiteral("Atenção! "));
    return {};
}

Decimal FAliquotaICMSEstado(db::Conexao &conexao, const QString &estado)
{
    const db::Resultado r =
        conexao.consultar(QStringLiteral("SELECT ALIQICM FROM ESTADOS WHERE ESTADO = :PESTADO"),
                          {{QStringLiteral("PESTADO"), estado}});
    if (r.vazio() || r.primeira().decimal(u"ALIQICM").zero())
        return Decimal(18);
    return r.primeira().decimal(u"ALIQICM");
}

} // namespace shell

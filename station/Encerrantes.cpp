#include "Encerrantes.h"

#include "Mudancas.h"
#include "orders/Pedidos.h"
#include "shell/db/EscopoTransacao.h"

#include "shell/db/ConsultasDocumentos.h"
#include "shell/db/Resultado.h"
#include "shell/estoque/MvGeral.h"
#include "shell/financeiro/Auditoria.h"
#include "shell/financeiro/Caixa.h"
#include "shell/financeiro/Integracao.h"
#include "shell/inicio/Sondas.h"
#include "shell/nucleo/ErroNegocio.h"
#include "shell/texto/Funcoes.h"
#include "shell/texto/Validacao.h"
#include "station/MensagensPosto.h"
#include "station/ParametrosSql.h"
#include "station/RecusaPosto.h"

#include <QTime>

#include <algorithm>
#include <tuple>

namespace posto {

const char *const kMsgEncerrantePosterior =
    "O sistema não pode alterar ou excluir um encerrante enquanto existir um outro lançado após a ele!";

namespace {

using shell::ErroNegocio;
using C = CampoFrentista;
using Params = ParametrosSql;

db::Resultado consulta(db::Conexao &c, const QString &sql, const Params &p = {})
{
    db::Comando cmd = c.preparar(sql);
    for (const auto &[nome, valor] : p)
        if (cmd.temParametro(nome))
            cmd.bind(nome, valor);
    return cmd.executar();
}

int executa(db::Conexao &c, const QString &sql, const Params &p = {})
{
    db::Comando cmd = c.preparar(sql);
    for (const auto &[nome, valor] : p)
        if (cmd.temParametro(nome))
            cmd.bind(nome, valor);
    cmd.executar();
    return cmd.linhasAfetadas();
}

QString dataTexto(const QDate &d)
{
    return d.toString(QStringLiteral("dd/MM/yyyy"));
}

QString n3(const Decimal &d)
{
    return d.texto(3, QLatin1Char(','));
}

bool sim(const db::Linha &l, QStringView coluna)
{
    return l.texto(coluna).trimmed() == QLatin1String("S");
}

QString numeroProcedimento(db::Conexao &c, const char *procedimento, int tamanho)
{
    // The procedure's name is this file's constant.
    return shell::FZeroEsquerda(
        consulta(c, QStringLiteral("EXECUTE PROCEDURE %1").arg(QLatin1String(procedimento)))
            .primeira()
            .texto(u"NUM"),
        tamanho);
}

// A typed reading of three decimals: "1.234,5", the keypad's "1234.5", or as the grid keeps it.
std::optional<Decimal> numeroDigitado(const QString &texto)
{
    return shell::FLeNumeroDigitado(texto, 3);
}

// The columns of FECHAMC and FECHAMF fed by each attendant field (Credito has none).
const std::array<const char *, kCamposFrentista> kColunas = {
    "DINHEIRO",      "CONVENIO",       "CHEQUE",
    "PREDATADO",     "PRAZO",          "TICKETS",
    "CARTAO",        "CARTAFRETE",     "CTF",
    "CHEQUETROCO",   nullptr,          "CONSUMOPROPRIO",
    "DESCONTO",      "SANGRIA",        "SUPRIMENTO",
    "VALES",         "DESPDINHEIRO",   "DESPCHEQUETROCO",
    "TROCACHEQUE",   "TROCAPREDATADO", "TROCACARTAFRETE",
    "TROCACARTAO",   "TROCADINHEIRO",  "TROCACHEQUETROCO",
    "RECCHEQUE",     "RECPREDATADO",   "RECCARTAFRETE",
    "RECCARTAO",     "RECDINHEIRO",    "RECDINHEIROTROCO",
    "RECCHEQUETROCO"};

// FECHAMC's own names where they differ from FECHAMF's.
QString colunaFechamC(C c)
{
    switch (c) {
    case C::PreDatado:
        return QStringLiteral("CHEQUEPRE");
    case C::Desconto:
        return {}; // the coupons' discount lives in the attendants' rows only
    default:
        return FColunaFrentista(c);
    }
}

Decimal cent(const Decimal &d)
{
    return shell::FArredonda(2, d);
}

} // namespace

QString FColunaFrentista(CampoFrentista c)
{
    const char *nome = kColunas[std::size_t(c)];
    return nome ? QString::fromLatin1(nome) : QString();
}

Decimal Frentista::total() const
{
    const Frentista &f = *this;
    return f[C::Dinheiro] + f[C::Cheque] + f[C::Cartao] + f[C::Convenio] + f[C::Credito] + f[C::PreDatado] +
           f[C::Prazo] + f[C::Tickets] + f[C::CTF] + f[C::CartaFrete] + f[C::Vales] + f[C::DespDinheiro] +
           f[C::DespChequeTroco];
}

const std::array<ItemPagamento, 11> &itensPagamento()
{
    static const std::array<ItemPagamento, 11> itens = {{{C::Dinheiro, 0},
                                                         {C::Convenio, 1},
                                                         {C::Cheque, 2},
                                                         {C::PreDatado, 3},
                                                         {C::Prazo, 4},
                                                         {C::Tickets, 5},
                                                         {C::Cartao, 6},
                                                         {C::CartaFrete, 11},
                                                         {C::CTF, 12},
                                                         {C::ChequeTroco, 13},
                                                         {C::Credito, 14}}};
    return itens;
}

// --- Parameters ---

namespace {
const char *const kContasVerificadas[][2] = {{"CTACXENCDINHEIRO", "Encerrante em Dinheiro"},
                                             {"CTACXENCCHEQUE", "Encerrante em Cheque"},
                                             {"CTACXENCCHEQUEPRE", "Encerrante em Pré-Datados"},
                                             {"CTACXENCCARTAO", "Encerrante em Cartão"},
                                             {"CTACXENCCONVENIO", "Encerrante em Convênio"},
                                             {"CTACXENCCREDITO", "Encerrante em Crédito"},
                                             {"CTACXENCRECEBER", "Encerrante em Contas a Receber"},
                                             {"CTACXENCTIQUETES", "Encerrante em Tickets"},
                                             {"CTACXENCCARTAFRETE", "Encerrante em Carta Frete"},
                                             {"CTACXSERDINHEIRO", "Serviços em Dinheiro"},
                                             {"CTACXSERCHEQUE", "Serviços em Cheque"},
                                             {"CTACXSERCHEQUEPRE", "Serviços em Pré-Datados"},
                                             {"CTACXSERCARTAO", "Serviços em Cartão"},
                                             {"CTACXSERCONVENIO", "Serviços em Convenio"},
                                             {"CTACXSERCREDITO", "Serviços em Crédito"},
                                             {"CTACXSERRECEBER", "Serviços em Contas a Receber"},
                                             {"CTACXSERTIQUETES", "Serviços em Tickets"},
                                             {"CTACXSERCARTAFRETE", "Serviços em Carta Frete"},
                                             {"CTACXENCCTF", "Encerrante em CTF"},
                                             {"CTACXENCCHTROCO", "Encerrante em Cheque-Troco"},
                                             {"CTACXSERCTF", "Serviços em CTF"},
                                             {"CTACXSERCHTROCO", "Serviços em Cheque-Troco"}};
constexpr int kContasObrigatorias = 18;

// The cash-book rows of a closing: total, account column, history prefix, in writing order.
struct TipoCaixa
{
    C campo;
    const char *conta;
    const char *historico;
};
const TipoCaixa kTiposCaixa[] = {{C::Dinheiro, "CTACXENCDINHEIRO", "ENCERRANTE A DINHEIRO, TURNO "},
                                 {C::Cartao, "CTACXENCCARTAO", "ENCERRANTE A CARTÃO, TURNO "},
                                 {C::Cheque, "CTACXENCCHEQUE", "ENCERRANTE A CHEQUE, TURNO "},
                                 {C::PreDatado, "CTACXENCCHEQUEPRE", "ENCERRANTE A PRÉDATADO, TURNO "},
                                 {C::Convenio, "CTACXENCCONVENIO", "ENCERRANTE A CONVENIO, TURNO "},
                                 {C::Tickets, "CTACXENCTIQUETES", "ENCERRANTE A TICKETS, TURNO "},
                                 {C::Prazo, "CTACXENCRECEBER", "ENCERRANTE A RECEBER, TURNO "},
                                 {C::CartaFrete, "CTACXENCCARTAFRETE", "ENCERRANTE A CARTA FRETE, TURNO "},
                                 {C::CTF, "CTACXENCCTF", "ENCERRANTE A CTF, TURNO "},
                                 {C::ChequeTroco, "CTACXENCCHTROCO", "ENCERRANTE A CHEQUE TROCO, TURNO "}};
} // namespace

ParametrosEncerrante FCarregaParametrosEncerrante(db::Conexao &conexao, const QString &codEmpresa,
                                                  const QString &grupoCombustivel)
{
    ParametrosEncerrante p;
    p.grupoCombustivel = grupoCombustivel;
    const db::Resultado r = consulta(conexao, QStringLiteral("SELECT * FROM PARAPOSTO"));
    if (!r.vazio()) {
        const db::Linha &l = r.primeira();
        p.encFinalMenor = sim(l, u"ENCFINALMENOR");
        p.usuaAdminEnc = sim(l, u"USUAADMINENC");
        p.listaEncerrante = l.texto(u"LISTAENCERRANTE");
        p.lerVendasEnc = sim(l, u"LERVENDASENC");
        p.permiteDifEnc = !l.texto(u"PERMITEDIFENC").trimmed().isEmpty();
        p.geraPedDifEnc = sim(l, u"GERAPEDDIFENC");
        const QString sup = l.texto(u"SUPENCERRANTE").trimmed();
        p.suprimentos = sup == QLatin1String("S") || sup == QLatin1String("I");
        p.sangrias = sim(l, u"SANENCERRANTE");
        for (const auto &conta : kContasVerificadas) {
            const QString coluna = QString::fromLatin1(conta[0]);
            p.contas[coluna] = l.temColuna(coluna) ? l.texto(coluna).trimmed() : QString();
        }
    } else {
        for (const auto &conta : kContasVerificadas)
            p.contas[QString::fromLatin1(conta[0])] = QString();
    }
    const db::Resultado ecf = consulta(
        conexao,
        QStringLiteral("SELECT PARAMECF.CDOPERECF, CDOPERC.ATUALEST FROM PARAMECF LEFT JOIN CDOPERC ON "
                       "(CDOPERC.CODOPER = PARAMECF.CDOPERECF) WHERE PARAMECF.CODEMPRESA = :PE"),
        {{QStringLiteral("PE"), codEmpresa}});
    if (!ecf.vazio()) {
        p.cdOperEcf = ecf.primeira().texto(u"CDOPERECF").trimmed();
        p.atualEst = sim(ecf.primeira(), u"ATUALEST");
    }
    return p;
}

QString FMensagemContasEncerrante(const ParametrosEncerrante &p)
{
    const auto vazia = [&](const char *coluna) {
        const auto it = p.contas.find(QString::fromLatin1(coluna));
        return it == p.contas.end() || it->second.isEmpty();
    };
    bool falta = false, nenhuma = true;
    for (int i = 0; i < kContasObrigatorias; ++i)
        falta = falta || vazia(kContasVerificadas[i][0]);
    for (const auto &conta : kContasVerificadas)
        nenhuma = nenhuma && vazia(conta[0]);
    if (!falta)
        return {};
    // A new installation has none: one line saying where they are set, not the whole list.
    if (nenhuma)
        return kMsgSemContasEncerrante;
    QString m = QStringLiteral("Atenção!\rNão foi encontrado conta caixa para:\r");
    for (const auto &conta : kContasVerificadas)
        if (vazia(conta[0]))
            m += QString::fromUtf8(conta[1]) + QLatin1Char('\r');
    return m + QStringLiteral("O sistema não irá gerar conta caixa para os dados listados acima!");
}

// --- Nozzles ---

void PRecalculaSaida(LinhaBico &b)
{
    b.saida = b.final + b.virada - b.inicial - b.afericao;
}

namespace {

// A reading is stored as it was typed (NUMERIC(18,4)); the litres and their value also become a
// line of the difference order, which holds what the order lines hold.
const shell::CapacidadeNumerica kCapacidadeLeitura = shell::FCapacidadeColuna(18, 4, 8);
const shell::CapacidadeNumerica kCapacidadeSaida = shell::FCapacidadeColuna(15, 4, 8);
const shell::CapacidadeNumerica kCapacidadeValorSaida = shell::FCapacidadeColuna(14, 4, 8);

} // namespace

QString FRecusaLeituraForaDoCampo(const LinhaBico &b)
{
    const QString bomba = QStringLiteral(" da bomba ") + b.codBico;
    for (const auto &[valor, capacidade, nome] :
         {std::tuple{b.final, kCapacidadeLeitura, QStringLiteral("O valor final")},
          std::tuple{b.saida, kCapacidadeSaida, QStringLiteral("A saída")}})
        if (const QString r = shell::FRecusaValorForaDoCampo(valor, capacidade, nome + bomba); !r.isEmpty())
            return r;
    return shell::FRecusaValorForaDoCampo(b.saida * std::max(b.precoPista, b.precoVenda),
                                          kCapacidadeValorSaida, QStringLiteral("O valor da saída") + bomba);
}

namespace {

// The nozzle grid's refusals.
LeituraBico recusaDaGrade(const QString &texto)
{
    LeituraBico r;
    recusaInformacao(r, texto, QStringLiteral("GridBombas"));
    return r;
}

} // namespace

void PPoeLeituraBico(LinhaBico &b, const Decimal &leitura)
{
    if (b.viraBomba > Decimal(0) && leitura > b.viraBomba) {
        b.virada = b.viraBomba;
        b.final = leitura - b.viraBomba;
    } else {
        b.virada = Decimal(0);
        b.final = leitura;
    }
}

LeituraBico FFormataGridBombas(LinhaBico &b, int coluna, const QString &texto, const ParametrosEncerrante &p,
                               RespostaVirada resposta)
{
    // The coupons' final with the calibration in it, as the start left the row.
    const auto restauraFinal = [&b] {
        PPoeLeituraBico(b, b.inicial + b.litrosCupom + b.afericao);
        b.somada = b.afericao;
        PRecalculaSaida(b);
    };
    if (coluna == kColunaFinal) {
        const std::optional<Decimal> typed = numeroDigitado(texto);
        if (!typed || *typed < Decimal(0)) {
            restauraFinal();
            return recusaDaGrade(QStringLiteral("Valor final inválido!"));
        }
        if (b.viraBomba > Decimal(0) && *typed > b.viraBomba) {
            restauraFinal();
            return recusaDaGrade(QStringLiteral("O valor final da bomba ") + b.codBico +
                                 QStringLiteral(" não pode ser maior que o valor da virada bomba!\r"
                                                "Valor da virada Bomba: ") +
                                 n3(b.viraBomba) + QLatin1Char('.'));
        }
        // A totaliser reads less than it started only when it went past its rollover.
        const bool podeVirar = b.viraBomba > Decimal(0) && *typed < b.inicial;
        if (podeVirar && b.virada.zero() && resposta == RespostaVirada::Pergunta) {
            LeituraBico r;
            r.texto = QStringLiteral("O valor final da bomba ") + b.codBico +
                      QStringLiteral(" é menor que o valor inicial!\rConfirma a virada da bomba em ") +
                      n3(b.viraBomba) + QStringLiteral("? Saída: ") +
                      n3(*typed + b.viraBomba - b.inicial - b.afericao) + QStringLiteral(" litros.");
            r.campo = QStringLiteral("GridBombas");
            r.tipo = shell::TipoMensagem::Informacao;
            r.titulo = QStringLiteral("Confirmação");
            r.perguntaVirada = true;
            return r;
        }
        const Decimal virada = podeVirar && resposta != RespostaVirada::Negada ? b.viraBomba : Decimal(0);
        if (!p.encFinalMenor && *typed + virada < b.inicial + b.litrosCupom) {
            restauraFinal();
            return recusaDaGrade(QStringLiteral("O valor final bomba ") + b.codBico +
                                 QStringLiteral(" não pode ser menor que o valor original do encerrante!\r"
                                                "Encerrante original: ") +
                                 n3(b.finalFixo) + QLatin1Char('.'));
        }
        LinhaBico lida = b;
        lida.final = *typed;
        lida.virada = virada;
        lida.somada = b.afericao;
        PRecalculaSaida(lida);
        if (const QString fora = FRecusaLeituraForaDoCampo(lida); !fora.isEmpty()) {
            restauraFinal();
            return recusaDaGrade(fora);
        }
        b = lida;
        return {};
    }
    if (coluna == kColunaAfericao) {
        const std::optional<Decimal> afericao =
            numeroDigitado(texto.trimmed().isEmpty() ? QStringLiteral("0") : texto);
        if (!afericao) {
            PPoeLeituraBico(b, b.final + b.virada - b.somada);
            b.afericao = Decimal(0);
            b.somada = Decimal(0);
            PRecalculaSaida(b);
            return recusaDaGrade(QStringLiteral("Valor da aferição inválido!"));
        }
        if (*afericao < Decimal(0))
            return recusaDaGrade(QStringLiteral("A aferição não pode ser negativa!"));
        b.afericao = *afericao;
        PPoeLeituraBico(b, b.final + b.virada - b.somada + b.afericao);
        b.somada = b.afericao;
        PRecalculaSaida(b);
        return {};
    }
    return {};
}

QString FCuponsTurno(const QStringList &controles, const QStringList &anteriores)
{
    // Each control spelt with the branch: an IN list on the second column of ENCERRA_CONTROLE
    // bounds the index by the branch alone, every coupon the branch ever had.
    QStringList alternativas;
    for (const QString &c : controles)
        alternativas << QStringLiteral("(ENCERRA.CODEMPRESA = :PE AND ENCERRA.CONTROLE = %1 AND "
                                       "COALESCE(ENCERRA.CONTROLEANTERIOR, '') = '')")
                            .arg(c);
    for (const QString &a : anteriores)
        alternativas << QStringLiteral("(ENCERRA.CODEMPRESA = :PE AND ENCERRA.CONTROLEANTERIOR = %1)").arg(a);
    return QLatin1Char('(') + alternativas.join(QStringLiteral(" OR ")) +
           QStringLiteral(") AND COALESCE(ENCERRA.CANCELADO, 'N') <> 'S'");
}

QString FItensCuponsTurno(const QStringList &controles, const QStringList &anteriores)
{
    return QStringLiteral("FROM ENCERRA LEFT JOIN VENDPDV ON (VENDPDV.CODEMPRESA = ENCERRA.CODEMPRESA AND "
                          "VENDPDV.PDV = ENCERRA.PDV AND VENDPDV.CUPOM = ENCERRA.CUPOM) LEFT JOIN PRODUTO ON "
                          "(PRODUTO.CODPROD = VENDPDV.CODPROD) WHERE ") +
           FCuponsTurno(controles, anteriores) +
           QStringLiteral(" AND COALESCE(VENDPDV.CANCELADO, 'N') <> 'S' AND PRODUTO.CODPROD IS NOT NULL");
}

QStringList FMarcadores(const QStringList &valores, const QString &prefixo, ParametrosSql &p)
{
    if (valores.isEmpty())
        return {QStringLiteral("''")};
    QStringList m;
    for (qsizetype i = 0; i < valores.size(); ++i) {
        m << QLatin1Char(':') + prefixo + QString::number(i);
        p.emplace_back(prefixo + QString::number(i), valores.at(i));
    }
    return m;
}

QString FSqlVendasPorBico(const QStringList &controles, bool porGrupo, ParametrosSql &p)
{
    const QStringList emControle = FMarcadores(controles, QStringLiteral("C"), p);
    const QStringList emAnterior = FMarcadores(controles, QStringLiteral("A"), p);
    QString sql =
        QStringLiteral(
            "SELECT VENDPDV.CODBICO, SUM(VENDPDV.LITRAGEMBOMBA) AS LITROS, SUM(VENDPDV.QUANTIDADE) AS "
            "QUANTIDADE, SUM(VENDPDV.VLRDESC) AS VLRDESC, "
            "SUM(FLOOR(((VENDPDV.QUANTIDADE * VENDPDV.VLRUNIT) - COALESCE(VENDPDV.VLRDESC, 0)) * 100) / "
            "100.00) AS TOTALITEM, "
            "SUM((VENDPDV.LITRAGEMBOMBA * VENDPDV.VLRUNIT) - COALESCE(VENDPDV.VLRDESC, 0)) AS TOTALBOMBA, "
            "SUM(VENDPDV.LITRAGEMBOMBA * VENDPDV.VLRUNIT) AS VALORLITROS ") +
        FItensCuponsTurno(emControle, emAnterior);
    if (porGrupo)
        sql += QStringLiteral(" AND PRODUTO.CODGRUPO = :PG");
    return sql + QStringLiteral(" GROUP BY VENDPDV.CODBICO");
}

namespace {

const char *const kSqlBombas =
    "SELECT BOMBAS.*, TANQUES.DESCRICAO AS DESCTANQUE, TANQUES.CODPROD AS CODPRODTANQUE, "
    "PRODUTO.DESCRICAO AS DESCPRODUTO, PRODUTO.UNIDADESAIDA FROM BOMBAS "
    "LEFT JOIN TANQUES ON (TANQUES.CODEMPRESA = BOMBAS.CODEMPRESA AND TANQUES.CODTANQUE = BOMBAS.CODTANQUE) "
    "LEFT JOIN PRODUTO ON (PRODUTO.CODPROD = TANQUES.CODPROD) WHERE BOMBAS.CODEMPRESA = :PE "
    "ORDER BY BOMBAS.CODBICO";

LinhaBico linhaDaBomba(const db::Linha &l)
{
    LinhaBico b;
    b.codBico = l.texto(u"CODBICO");
    b.codProd = l.texto(u"CODPRODTANQUE");
    b.produto = l.texto(u"DESCPRODUTO").trimmed() + QStringLiteral(" - ") + l.texto(u"DESCTANQUE").trimmed();
    b.unidadeSaida = l.texto(u"UNIDADESAIDA");
    const QString tanque = l.texto(u"CODTANQUE");
    b.codGrade = tanque.left(2) + tanque.mid(3, 2);
    b.precoPista = l.decimal(u"PRECOPISTA");
    b.precoVenda = l.decimal(u"PRECOVENDA");
    b.viraBomba = l.decimal(u"VIRABOMBA");
    return b;
}

struct VendaBico
{
    Decimal litros, quantidade, desconto, totalItem, totalBomba, valorLitros;
};

// The coupons of the shift per nozzle, every price group summed.
std::map<QString, VendaBico> vendasPorBico(db::Conexao &c, const QString &codEmpresa,
                                           const QStringList &controles, const QString &grupo)
{
    Params p = {{QStringLiteral("PE"), codEmpresa}};
    if (!grupo.isEmpty())
        p.push_back({QStringLiteral("PG"), grupo});
    const QString sql = FSqlVendasPorBico(controles, !grupo.isEmpty(), p);
    std::map<QString, VendaBico> r;
    for (const db::Linha &l : consulta(c, sql, p))
        r[l.texto(u"CODBICO")] = {l.decimal(u"LITROS"),     l.decimal(u"QUANTIDADE"),
                                  l.decimal(u"VLRDESC"),    l.decimal(u"TOTALITEM"),
                                  l.decimal(u"TOTALBOMBA"), l.decimal(u"VALORLITROS")};
    return r;
}

std::map<QString, Decimal> afericoesPorBico(db::Conexao &c, const QStringList &controles)
{
    Params p;
    const QString em = FListaIn(controles, QStringLiteral("C"), p);
    std::map<QString, Decimal> r;
    for (const db::Linha &l :
         consulta(c,
                  QStringLiteral("SELECT CODBICO, SUM(LITRAGEM) AS LITROS FROM MVABAST WHERE CONTROLE %1 AND "
                                 "EMITIDO = 'A' GROUP BY CODBICO")
                      .arg(em),
                  p))
        r[l.texto(u"CODBICO")] = l.decimal(u"LITROS");
    return r;
}

bool ativo(const db::Linha &l)
{
    return l.texto(u"ATIVO").trimmed() != QLatin1String("N");
}

// The shift openings of a closing (by status), as (seller, name, control).
std::vector<AberturaFrentista> aberturas(const db::Resultado &mv)
{
    std::vector<AberturaFrentista> r;
    for (const db::Linha &l : mv)
        r.push_back({l.texto(u"CODVENDEDOR"), l.texto(u"NOME"), l.texto(u"CONTROLE")});
    return r;
}

QStringList controlesDe(const db::Resultado &mv)
{
    QStringList r;
    for (const db::Linha &l : mv)
        r << l.texto(u"CONTROLE");
    return r;
}

bool existeFechamC(db::Conexao &c, const QString &codEmpresa, const QString &codTurno, const QDate &data)
{
    return !consulta(c,
                     QStringLiteral("SELECT 1 AS N FROM FECHAMC WHERE CODEMPRESA = :PE AND DTENCERRA = :PD "
                                    "AND CODTURNO = :PT"),
                     {{QStringLiteral("PE"), codEmpresa},
                      {QStringLiteral("PD"), data},
                      {QStringLiteral("PT"), codTurno}})
                .vazio();
}

QString descricaoTurno(db::Conexao &c, const QString &codTurno)
{
    const db::Resultado r = consulta(c, QStringLiteral("SELECT DESCRICAO FROM TURNOS WHERE CODTURNO = :PT"),
                                     {{QStringLiteral("PT"), codTurno}});
    return r.vazio() ? QString() : r.primeira().texto(u"DESCRICAO").trimmed();
}

db::Resultado openingsFechadas(db::Conexao &c, const QString &codEmpresa, const QDate &dtAbertura,
                               const QString &hrEncerra, const QString &codTurno)
{
    db::Resultado mv;
    shell::FiltroMvTurno f;
    f.CodEmpresa = codEmpresa;
    f.DtMovimento = dataTexto(dtAbertura);
    f.HrFechamento = hrEncerra;
    f.Status = QStringLiteral("S");
    f.CodTurno = codTurno;
    shell::FAbreMvTurno(c, mv, f);
    return mv;
}

} // namespace

InicioEncerrante FIniciaEncerramento(db::Conexao &conexao, const QString &codEmpresa, const QString &codTurno,
                                     const QDate &dtAbertura, const QDate &dtEncerra,
                                     const ParametrosEncerrante &p)
{
    InicioEncerrante r;
    if (existeFechamC(conexao, codEmpresa, codTurno, dtEncerra)) {
        recusaInformacao(r, QStringLiteral("Já existe encerramento do turno na data digitada!"));
        return r;
    }
    db::Resultado mv;
    shell::FiltroMvTurno f;
    f.CodEmpresa = codEmpresa;
    f.DtMovimento = dataTexto(dtAbertura);
    f.Status = QStringLiteral("N");
    f.CodTurno = codTurno;
    if (!shell::FAbreMvTurno(conexao, mv, f)) {
        recusaInformacao(r, QStringLiteral("Não houve abertura do turno data digitada!"));
        return r;
    }
    // An earlier open opening of the branch, date and time taken as one instant.
    const db::Linha &primeira = mv.primeira();
    const QTime hora = primeira.nulo(u"HRABERTURA") ? QTime(0, 0) : primeira.hora(u"HRABERTURA");
    if (!conexao
             .consultar(
                 QStringLiteral("SELECT FIRST 1 1 AS N FROM MVTURNO WHERE CODEMPRESA = :PE AND STATUS = 'N' "
                                "AND (DTMOVIMENTO < :PD OR (DTMOVIMENTO = :PD AND "
                                "COALESCE(HRABERTURA, TIME '00:00') < :PH))"),
                 {{QStringLiteral("PE"), codEmpresa},
                  {QStringLiteral("PD"), primeira.data(u"DTMOVIMENTO")},
                  {QStringLiteral("PH"), hora}})
             .vazio()) {
        recusaInformacao(r, QStringLiteral("Existe um turno aberto anterior ao turno digitado!"));
        return r;
    }
    Encerramento &e = r.encerramento;
    e.codEmpresa = codEmpresa;
    e.codTurno = codTurno;
    e.descricaoTurno = descricaoTurno(conexao, codTurno);
    e.dtAbertura = dtAbertura;
    e.dtEncerra = dtEncerra;
    e.controles = controlesDe(mv);

    const db::Resultado bombas =
        consulta(conexao, QString::fromLatin1(kSqlBombas), {{QStringLiteral("PE"), codEmpresa}});
    if (bombas.vazio()) {
        recusaInformacao(r, posto::kMsgSemBombas);
        r.encerramento = {};
        return r;
    }
    const auto vendas = vendasPorBico(conexao, codEmpresa, e.controles, p.grupoCombustivel);
    const auto afericoes = afericoesPorBico(conexao, e.controles);
    for (const db::Linha &l : bombas) {
        if (!ativo(l))
            continue;
        LinhaBico b = linhaDaBomba(l);
        b.inicial = l.decimal(u"ENCERRANTEINI");
        if (const auto a = afericoes.find(b.codBico); a != afericoes.end())
            b.afericao = a->second;
        VendaBico v;
        if (const auto it = vendas.find(b.codBico); it != vendas.end())
            v = it->second;
        b.litrosCupom = v.litros;
        // Every price of the shift counts; the nozzle records the litre-weighted price.
        b.precoBomba = v.litros.zero() ? Decimal(0) : v.valorLitros.dividido(v.litros, 3);
        b.vlrDesc = v.desconto;
        b.totalItem = v.totalItem;
        b.totalBomba = v.totalBomba;
        b.saidaEcf = shell::FTruncaDecimais(3, v.totalItem);
        PPoeLeituraBico(b, b.inicial + v.litros);
        b.finalFixo = b.final;
        b.finalCarregado = b.final;
        // The calibration went through the totaliser too: it may be what carried it past its
        // rollover.
        PPoeLeituraBico(b, b.inicial + v.litros + b.afericao);
        b.somada = b.afericao;
        PRecalculaSaida(b);
        e.bicos.push_back(b);
    }
    e.frentistas = FMostraFrentistas(conexao, codEmpresa, aberturas(mv), p);
    PMontaGridProdutos(conexao, e, p);
    return r;
}

InicioEncerrante FCarregaEncerramento(db::Conexao &conexao, const QString &codEmpresa,
                                      const QString &codTurno, const QDate &dtEncerra,
                                      const ParametrosEncerrante &p)
{
    InicioEncerrante r;
    const Params chave = {{QStringLiteral("PE"), codEmpresa},
                          {QStringLiteral("PD"), dtEncerra},
                          {QStringLiteral("PT"), codTurno}};
    const db::Resultado c =
        consulta(conexao,
                 QStringLiteral(
                     "SELECT FECHAMC.*, TURNOS.DESCRICAO FROM FECHAMC LEFT JOIN TURNOS ON (TURNOS.CODTURNO = "
                     "FECHAMC.CODTURNO) WHERE FECHAMC.CODEMPRESA = :PE AND FECHAMC.DTENCERRA = :PD AND "
                     "FECHAMC.CODTURNO = :PT"),
                 chave);
    if (c.vazio()) {
        recusaInformacao(r, posto::kMsgSemEncerramentoNaData);
        return r;
    }
    const db::Linha &h = c.primeira();
    Encerramento &e = r.encerramento;
    e.codEmpresa = codEmpresa;
    e.codTurno = codTurno;
    e.descricaoTurno = h.texto(u"DESCRICAO").trimmed();
    e.dtEncerra = dtEncerra;
    e.dtAbertura = QDate::fromString(h.texto(u"DTABERTURA"), QStringLiteral("dd/MM/yyyy"));
    e.hrEncerra = h.texto(u"HRENCERRA").trimmed();
    e.numOrd = h.texto(u"NUMORD").trimmed();
    e.tipoPedido = h.texto(u"TIPOPEDIDO").trimmed();
    e.codPedido = h.texto(u"CODPEDIDO").trimmed();
    e.controles = controlesDe(openingsFechadas(conexao, codEmpresa, e.dtAbertura, e.hrEncerra, codTurno));

    const db::Resultado bombas =
        consulta(conexao, QString::fromLatin1(kSqlBombas), {{QStringLiteral("PE"), codEmpresa}});
    std::map<QString, db::Linha> itens;
    for (const db::Linha &l :
         consulta(conexao,
                  QStringLiteral("SELECT * FROM FECHAMI WHERE CODEMPRESA = :PE AND DTENCERRA = :PD AND "
                                 "CODTURNO = :PT"),
                  chave))
        itens.emplace(l.texto(u"CODBICO"), l);
    for (const db::Linha &l : bombas) {
        const auto it = itens.find(l.texto(u"CODBICO"));
        // A nozzle the closing did not have stays out: saving it would write its reading as 0.
        if (!ativo(l) || it == itens.end())
            continue;
        const db::Linha &i = it->second;
        LinhaBico b = linhaDaBomba(l);
        b.inicial = i.decimal(u"INICIAL");
        b.final = i.decimal(u"FINAL");
        b.afericao = i.decimal(u"AFERICAO");
        b.saida = i.decimal(u"SAIDA");
        b.precoPista = i.decimal(u"PRECOPISTA");
        b.precoBomba = i.decimal(u"PRECOBOMBA");
        b.precoCusto = i.decimal(u"PRECOCUSTO");
        b.vlrDesc = i.decimal(u"VLRDESC");
        b.finalFixo = i.decimal(u"FINALFIXO");
        b.virada = i.decimal(u"VIRADABOMBA");
        b.saidaEcf = i.decimal(u"SAIDAECF");
        b.totalItem = shell::FTruncaDecimais(3, b.saidaEcf);
        // The coupons' litres are what their final is past the initial, rollover counted.
        b.litrosCupom = b.finalFixo - b.inicial;
        if (b.viraBomba > Decimal(0) && b.finalFixo < b.inicial)
            b.litrosCupom += b.viraBomba;
        b.totalBomba = shell::FTruncaDecimais(2, shell::FTruncaDecimais(3, b.saida) * b.precoBomba) -
                       shell::FTruncaDecimais(2, b.vlrDesc);
        b.finalCarregado = b.final;
        b.somada = b.afericao;
        e.bicos.push_back(b);
    }
    for (const db::Linha &l : consulta(
             conexao,
             QStringLiteral(
                 "SELECT FECHAMF.*, VENDEND.NOME FROM FECHAMF LEFT JOIN VENDEND ON (VENDEND.CODVENDEDOR = "
                 "FECHAMF.CODVENDEDOR) WHERE FECHAMF.CODEMPRESA = :PE AND FECHAMF.DTENCERRA = :PD AND "
                 "FECHAMF.CODTURNO = :PT AND FECHAMF.TIPOMOV = 'V' ORDER BY FECHAMF.CODVENDEDOR"),
             chave)) {
        Frentista f;
        f.codVendedor = l.texto(u"CODVENDEDOR");
        f.nome = l.texto(u"NOME");
        for (int k = 0; k < kCamposFrentista; ++k) {
            const QString coluna = FColunaFrentista(C(k));
            if (!coluna.isEmpty())
                f.valores[std::size_t(k)] = l.decimal(coluna);
        }
        e.frentistas.push_back(f);
    }
    PMontaGridProdutos(conexao, e, p);
    return r;
}

std::vector<ResumoEncerramento> FPesquisaEncerramentos(db::Conexao &conexao, const QString &codEmpresa,
                                                       const QDate &inicio, const QDate &fim)
{
    std::vector<ResumoEncerramento> r;
    for (const db::Linha &l : consulta(
             conexao,
             QStringLiteral(
                 "SELECT FECHAMC.DTABERTURA, FECHAMC.DTENCERRA, FECHAMC.HRENCERRA, FECHAMC.CODTURNO, "
                 "TURNOS.DESCRICAO FROM FECHAMC LEFT JOIN TURNOS ON (TURNOS.CODTURNO = FECHAMC.CODTURNO) "
                 "WHERE FECHAMC.CODEMPRESA = :PE AND FECHAMC.DTENCERRA BETWEEN :PI AND :PF "
                 "ORDER BY FECHAMC.DTENCERRA DESC, FECHAMC.HRENCERRA DESC, FECHAMC.CODTURNO DESC"),
             {{QStringLiteral("PE"), codEmpresa},
              {QStringLiteral("PI"), inicio},
              {QStringLiteral("PF"), fim}}))
        r.push_back({QDate::fromString(l.texto(u"DTABERTURA"), QStringLiteral("dd/MM/yyyy")),
                     l.data(u"DTENCERRA"), l.texto(u"HRENCERRA").trimmed(), l.texto(u"CODTURNO"),
                     l.texto(u"DESCRICAO").trimmed()});
    return r;
}

QString FConfereUltimoEncerramento(db::Conexao &conexao, const Encerramento &e)
{
    // Only the branch's own closings count.
    const bool posterior =
        !conexao
             .consultar(QStringLiteral(
                            "SELECT FIRST 1 1 AS N FROM FECHAMC WHERE CODEMPRESA = :PE AND (DTENCERRA > :PD "
                            "OR (DTENCERRA = :PD AND HRENCERRA > :PH))"),
                        {{QStringLiteral("PE"), e.codEmpresa},
                         {QStringLiteral("PD"), e.dtEncerra},
                         {QStringLiteral("PH"), e.hrEncerra}})
             .vazio();
    return posterior ? QString::fromUtf8(kMsgEncerrantePosterior) : QString();
}

// --- Products and results ---

void PMontaGridProdutos(db::Conexao &conexao, Encerramento &e, const ParametrosEncerrante &p)
{
    e.produtos.clear();
    std::map<QString, Decimal> custos;
    const auto custo = [&](const QString &prod, const QString &grade) {
        const QString k = prod + QLatin1Char('/') + grade;
        if (const auto it = custos.find(k); it != custos.end())
            return it->second;
        const db::Resultado r = consulta(
            conexao,
            QStringLiteral(
                "SELECT PRECOCUSTO FROM COMPPROD WHERE CODEMPRESA = :PE AND CODPROD = :PP AND CODGRADE = "
                ":PG"),
            {{QStringLiteral("PE"), e.codEmpresa},
             {QStringLiteral("PP"), prod},
             {QStringLiteral("PG"), grade}});
        const Decimal v = r.vazio() ? Decimal(0) : r.primeira().decimal(u"PRECOCUSTO");
        custos[k] = v;
        return v;
    };
    const auto linha = [&](const QString &prod, const QString &grade) -> LinhaProduto * {
        for (LinhaProduto &l : e.produtos)
            if (l.codProd == prod && l.codGrade == grade)
                return &l;
        return nullptr;
    };
    for (const LinhaBico &b : e.bicos) {
        // A nozzle with no litres left still brings its coupons' money.
        const bool semDinheiro = b.totalItem.zero() && b.totalBomba.zero() && b.vlrDesc.zero();
        if (b.saida <= Decimal(0) && semDinheiro)
            continue;
        LinhaProduto *l = linha(b.codProd, b.codGrade);
        if (!l) {
            e.produtos.push_back({b.codProd,
                                  b.codGrade,
                                  b.produto.left(20),
                                  {},
                                  b.precoBomba,
                                  {},
                                  {},
                                  {},
                                  QStringLiteral("*"),
                                  custo(b.codProd, b.codGrade)});
            l = &e.produtos.back();
        }
        if (b.saida > Decimal(0))
            l->quantidade += b.saida;
        l->vlrDesc += b.vlrDesc;
        l->totalItem += b.totalItem;
        l->totalBomba += b.totalBomba;
    }
    if (p.lerVendasEnc) {
        Params par = {{QStringLiteral("PE"), e.codEmpresa}, {QStringLiteral("PG"), p.grupoCombustivel}};
        QString sql = QStringLiteral(
            "SELECT PEDIDOC.TIPOPEDIDO, PEDIDOI.CODPROD, PEDIDOI.CODGRADE, PRODUTO.DESCRICAO, "
            "PRODUTO.TIPOPROD, "
            "SUM(PEDIDOI.QUANTIDADE) AS QUANTIDADE, SUM(PEDIDOI.DESCONTOVLR) AS VLRDESC, "
            "SUM(PEDIDOI.TOTALRATEADO) AS TOTALRATEADO, SUM(PEDIDOI.TOTALITEM) AS TOTALITEM FROM PEDIDOC "
            "JOIN PEDIDOI ON (PEDIDOI.CODEMPRESA = PEDIDOC.CODEMPRESA AND PEDIDOI.TIPOPEDIDO = "
            "PEDIDOC.TIPOPEDIDO "
            "AND PEDIDOI.CODPEDIDO = PEDIDOC.CODPEDIDO) LEFT JOIN PRODUTO ON (PRODUTO.CODPROD = "
            "PEDIDOI.CODPROD) "
            "WHERE PEDIDOC.CODEMPRESA = :PE AND COALESCE(PEDIDOC.FATURADO, '') <> 'X' AND "
            "(PRODUTO.CODGRUPO IS NULL OR PRODUTO.CODGRUPO <> :PG)");
        if (!e.controles.isEmpty())
            sql += QStringLiteral(" AND PEDIDOC.CONTROLE ") + FListaIn(e.controles, QStringLiteral("C"), par);
        sql += QStringLiteral(
            " GROUP BY PEDIDOC.TIPOPEDIDO, PEDIDOC.CODPEDIDO, PEDIDOI.CODPROD, PEDIDOI.CODGRADE, "
            "PRODUTO.DESCRICAO, PRODUTO.TIPOPROD");
        for (const db::Linha &r : consulta(conexao, sql, par)) {
            const QString prod = r.texto(u"CODPROD"), grade = r.texto(u"CODGRADE");
            LinhaProduto *l = linha(prod, grade);
            if (!l) {
                e.produtos.push_back({prod,
                                      grade,
                                      r.texto(u"DESCRICAO").left(20),
                                      {},
                                      {},
                                      {},
                                      {},
                                      {},
                                      r.texto(u"TIPOPROD"),
                                      custo(prod, grade)});
                l = &e.produtos.back();
            }
            l->quantidade += r.decimal(u"QUANTIDADE");
            if (r.texto(u"TIPOPEDIDO") == QLatin1String("56")) {
                l->vlrDesc += r.decimal(u"VLRDESC") * r.decimal(u"QUANTIDADE");
                l->totalItem += r.decimal(u"TOTALITEM");
            } else {
                l->vlrDesc = Decimal(0);
                l->totalItem += r.decimal(u"TOTALRATEADO");
            }
        }
    }
    PCalculaResultados(e);
}

void PCalculaResultados(Encerramento &e)
{
    TotaisEncerrante &t = e.totais;
    t.soma = {};
    for (const Frentista &f : e.frentistas)
        for (int k = 0; k < kCamposFrentista; ++k)
            t.soma[std::size_t(k)] += f.valores[std::size_t(k)];
    Decimal s, b;
    for (const LinhaProduto &p : e.produtos) {
        s += p.totalItem;
        b += p.flag == QLatin1String("*") ? p.totalBomba : p.totalItem;
    }
    t.movimentoAux = b - t[C::ConsumoProprio] - t[C::Desconto];
    t.caixa = t[C::Dinheiro] + t[C::Cheque] + t[C::Cartao] + t[C::Convenio] + t[C::Credito] +
              t[C::PreDatado] + t[C::Prazo] + t[C::Tickets] + t[C::CTF] + t[C::CartaFrete] + t[C::Vales] +
              t[C::DespDinheiro] + t[C::DespChequeTroco];
    t.movimento = s - t[C::ConsumoProprio] + t[C::Suprimento] - t[C::Desconto] - t[C::Sangria];
    t.diferenca = t.caixa - t.movimento;
    t.diferencaEcfBomba = t.movimento - t.movimentoAux;
}

// --- Attendants ---

std::vector<Frentista> FMostraFrentistas(db::Conexao &conexao, const QString &codEmpresa,
                                         const std::vector<AberturaFrentista> &aberturas,
                                         const ParametrosEncerrante &p)
{
    std::vector<Frentista> r;
    const auto soma = [&](const QString &sql, const Params &par) { return consulta(conexao, sql, par); };
    for (const AberturaFrentista &a : aberturas) {
        Frentista f;
        f.codVendedor = a.codVendedor;
        f.nome = a.nome;
        f.controle = a.controle;
        const Params pv = {{QStringLiteral("PE"), codEmpresa},
                           {QStringLiteral("PV"), a.codVendedor},
                           {QStringLiteral("PC"), a.controle}};
        // A coupon counts unless CANCELADO is "S" (a null one counts).
        const db::Linha cupons =
            soma(QStringLiteral(
                     "SELECT SUM(CASE WHEN COALESCE(CONSUMOPROPRIO, 0) = 0 THEN COALESCE(VLRDINHEIRO, 0) - "
                     "COALESCE(VLRTROCO, 0) ELSE 0 END) AS DINHEIRO, SUM(CASE WHEN CONSUMOPROPRIO > 0 THEN "
                     "CONSUMOPROPRIO - COALESCE(VLRTROCO, 0) ELSE 0 END) AS CONSUMO, SUM(VLRCARTAO) AS "
                     "CARTAO, "
                     "SUM(COALESCE(VLRCHEQUE, 0) - COALESCE(VLRTROCOCH, 0)) AS CHEQUE, "
                     "SUM(COALESCE(VLRCHPREDATADO, 0) - COALESCE(VLRTROCOCHPREDATADO, 0)) AS PREDATADO, "
                     "SUM(VLRRECEBER) AS PRAZO, SUM(VLRTICKET) AS TICKETS, SUM(VLRCONVENIO) AS CONVENIO, "
                     "SUM(VLRCARTAFRETE) AS CARTAFRETE, SUM(VLRCTF) AS CTF, SUM(VLRCREDITO) AS CREDITO, "
                     "SUM(VLRDESCONTO) AS DESCONTO, SUM(VLRCHTROCO) AS CHTROCO FROM ENCERRA WHERE CODEMPRESA "
                     "= "
                     ":PE AND CODVENDEDOR = :PV AND CONTROLE = :PC AND COALESCE(CANCELADO, 'N') <> 'S'"),
                 pv)
                .primeira();
        f[C::Dinheiro] = cupons.decimal(u"DINHEIRO");
        f[C::ConsumoProprio] = cupons.decimal(u"CONSUMO");
        f[C::Cartao] = cupons.decimal(u"CARTAO");
        f[C::Cheque] = cupons.decimal(u"CHEQUE");
        f[C::PreDatado] = cupons.decimal(u"PREDATADO");
        f[C::Prazo] = cupons.decimal(u"PRAZO");
        f[C::Tickets] = cupons.decimal(u"TICKETS");
        f[C::Convenio] = cupons.decimal(u"CONVENIO");
        f[C::CartaFrete] = cupons.decimal(u"CARTAFRETE");
        f[C::CTF] = cupons.decimal(u"CTF");
        f[C::Credito] = cupons.decimal(u"CREDITO");
        f[C::Desconto] = cupons.decimal(u"DESCONTO");
        f[C::ChequeTroco] = cupons.decimal(u"CHTROCO");
        if (p.lerVendasEnc) {
            const db::Linha o =
                soma(QStringLiteral(
                         "SELECT SUM(COALESCE(VLRDINHEIRO, 0) - COALESCE(VLRTROCO, 0)) AS DINHEIRO, "
                         "SUM(COALESCE(VLRCARTAO, 0) + COALESCE(VLRCONVENIO, 0)) AS CARTAO, "
                         "SUM(VLRCHEQUE) AS CHEQUE, SUM(VLRCHPREDATADO) AS PREDATADO, SUM(VLRCTF) AS CTF, "
                         "SUM(VLRCHTROCO) AS CHTROCO, SUM(VLRRECEBER) AS PRAZO FROM ENCEFAT WHERE "
                         "CODEMPRESA = :PE AND CODVENDEDOR = :PV AND CONTROLE = :PC"),
                     pv)
                    .primeira();
            f[C::Dinheiro] += o.decimal(u"DINHEIRO");
            f[C::Cartao] += o.decimal(u"CARTAO");
            f[C::Cheque] += o.decimal(u"CHEQUE");
            f[C::PreDatado] += o.decimal(u"PREDATADO");
            f[C::CTF] += o.decimal(u"CTF");
            f[C::ChequeTroco] += o.decimal(u"CHTROCO");
            f[C::Prazo] += o.decimal(u"PRAZO");
        }
        const Params pc = {{QStringLiteral("PC"), a.controle}};
        if (p.suprimentos)
            f[C::Suprimento] =
                soma(QStringLiteral("SELECT SUM(VLRMOV) AS V FROM MVSANGSUPR WHERE CONTROLE = :PC AND "
                                    "TIPOMOV = 'SU' AND CONSIDERAR_NO_ENCERRANTE = 'S'"),
                     pc)
                    .primeira()
                    .decimal(u"V");
        if (p.sangrias)
            f[C::Sangria] =
                soma(QStringLiteral(
                         "SELECT SUM(VLRMOV) AS V FROM MVSANGSUPR WHERE CONTROLE = :PC AND TIPOMOV = 'SA'"),
                     pc)
                    .primeira()
                    .decimal(u"V");
        f[C::Vales] = soma(QStringLiteral("SELECT SUM(VALOR) AS V FROM MVLANCVALE WHERE CONTROLE = :PC"), pc)
                          .primeira()
                          .decimal(u"V");
        const db::Linha d =
            soma(QStringLiteral("SELECT SUM(VLRDINHEIRO) AS DINHEIRO, SUM(VLRCHTROCO) AS CHTROCO "
                                "FROM MVLANCDESP WHERE CONTROLE = :PC"),
                 pc)
                .primeira();
        f[C::DespDinheiro] = d.decimal(u"DINHEIRO");
        f[C::DespChequeTroco] = d.decimal(u"CHTROCO");
        const db::Linha rc =
            soma(QStringLiteral(
                     "SELECT SUM(VLRCHEQUE) AS CHEQUE, SUM(VLRCHEQUEPREDATADO) AS PRE, SUM(VLRCARTAFRETE) "
                     "AS CARTAFRETE, SUM(VLRCARTAO) AS CARTAO, SUM(VLRDINHEIRO) AS DINHEIRO, SUM(VLRTROCO) "
                     "AS TROCO, SUM(VLRCHEQUETROCO) AS CHTROCO FROM MVLANCREC WHERE CONTROLE = :PC"),
                 pc)
                .primeira();
        f[C::RecCheque] = rc.decimal(u"CHEQUE");
        f[C::RecPreDatado] = rc.decimal(u"PRE");
        f[C::RecCartaFrete] = rc.decimal(u"CARTAFRETE");
        f[C::RecCartao] = rc.decimal(u"CARTAO");
        f[C::RecDinheiro] = rc.decimal(u"DINHEIRO");
        f[C::RecDinheiroTroco] = rc.decimal(u"TROCO");
        f[C::RecChequeTroco] = rc.decimal(u"CHTROCO");
        const db::Linha t =
            soma(QStringLiteral(
                     "SELECT SUM(VLRCHEQUE) AS CHEQUE, SUM(VLRCHEQUEPREDATADO) AS PRE, SUM(VLRCARTAO) AS "
                     "CARTAO, SUM(VLRCARTAFRETE) AS CARTAFRETE, SUM(VLRDINHEIRO) AS DINHEIRO, "
                     "SUM(VLRCHEQUETROCO) AS CHTROCO FROM MVLANCTROCPGTO WHERE CONTROLE = :PC"),
                 pc)
                .primeira();
        f[C::TrocaCheque] = t.decimal(u"CHEQUE");
        f[C::TrocaPreDatado] = t.decimal(u"PRE");
        f[C::TrocaCartao] = t.decimal(u"CARTAO");
        f[C::TrocaCartaFrete] = t.decimal(u"CARTAFRETE");
        f[C::TrocaDinheiro] = t.decimal(u"DINHEIRO");
        f[C::TrocaChequeTroco] = t.decimal(u"CHTROCO");

        f[C::Dinheiro] = f[C::Dinheiro] + f[C::RecDinheiro] + f[C::Suprimento] - f[C::RecDinheiroTroco] -
                         f[C::Sangria] - f[C::Vales] - f[C::DespDinheiro] - f[C::TrocaDinheiro];
        f[C::Cheque] = f[C::Cheque] + f[C::TrocaCheque] + f[C::RecCheque];
        f[C::PreDatado] = f[C::PreDatado] + f[C::TrocaPreDatado] + f[C::RecPreDatado];
        f[C::Cartao] = f[C::Cartao] + f[C::TrocaCartao] + f[C::RecCartao];
        f[C::CartaFrete] = f[C::CartaFrete] + f[C::TrocaCartaFrete] + f[C::RecCartaFrete];
        f[C::ChequeTroco] =
            f[C::ChequeTroco] + f[C::TrocaChequeTroco] + f[C::RecChequeTroco] + f[C::DespChequeTroco];
        r.push_back(f);
    }
    return r;
}

bool DireitosEncerrante::podeEditar(CampoFrentista c) const
{
    const auto it = campos.find(c);
    return it != campos.end() && it->second;
}

DireitosEncerrante FDireitosEncerrante(const ParametrosEncerrante &p, bool administrador, bool dadosLigados)
{
    DireitosEncerrante d;
    if (!dadosLigados)
        return d;
    const bool livre = !p.usuaAdminEnc || administrador;
    const auto liberado = [&](int item) {
        return livre || p.listaEncerrante.contains(QStringLiteral("&%1#").arg(item));
    };
    d.finalBomba = liberado(9);
    d.afericao = liberado(10);
    for (const ItemPagamento &i : itensPagamento())
        d.campos[i.campo] = liberado(i.item);
    // Own consumption has no item to release: only an unrestricted user changes it.
    d.campos[C::ConsumoProprio] = livre;
    return d;
}

bool FAlteraFrentista(Encerramento &e, int indice, CampoFrentista campo, const Decimal &valor,
                      const DireitosEncerrante &d)
{
    if (indice < 0 || indice >= int(e.frentistas.size()) || !d.podeEditar(campo))
        return false;
    e.frentistas[std::size_t(indice)][campo] = valor;
    PCalculaResultados(e);
    return true;
}

QString FConfereCaixa(const Encerramento &e, const ParametrosEncerrante &p)
{
    if (!p.permiteDifEnc && cent(e.totais.movimento) != cent(e.totais.caixa))
        return QStringLiteral("O caixa do fechamento não confere com o total do movimento!");
    return {};
}

bool FExisteDifEnc(const Encerramento &e)
{
    for (const LinhaBico &b : e.bicos)
        if (b.diferenca() > Decimal(0))
            return true;
    return false;
}

// --- Save and deletion ---

namespace {

Params chaveEnc(const Encerramento &e)
{
    return {{QStringLiteral("PE"), e.codEmpresa},
            {QStringLiteral("PD"), e.dtEncerra},
            {QStringLiteral("PT"), e.codTurno}};
}

// The difference order the stored closing names now, its row locked to the end of the transaction:
// another workstation's alteration may have drawn a new order since this closing was read.
QString pedidoGravado(db::Conexao &c, const Encerramento &e)
{
    const db::Resultado r =
        consulta(c,
                 QStringLiteral("SELECT CODPEDIDO FROM FECHAMC WHERE CODEMPRESA = :PE AND "
                                "DTENCERRA = :PD AND CODTURNO = :PT WITH LOCK"),
                 chaveEnc(e));
    return r.vazio() ? QString() : r.primeira().texto(u"CODPEDIDO").trimmed();
}

QStringList chaveTexto(const Encerramento &e)
{
    return {e.codEmpresa, dataTexto(e.dtEncerra), e.codTurno};
}

const QString kOrigemPedido = QStringLiteral("99999999");

void excluiPedidoDiferenca(db::Conexao &c, const Registros &r, const Encerramento &e)
{
    if (e.codPedido.isEmpty())
        return;
    const db::EscopoTransacao escopo(c, QStringLiteral("excluiPedidoDiferenca"));
    const pedidos::ChavePedido chave{e.codEmpresa, QStringLiteral("55"), e.codPedido};
    for (const db::Linha &i : pedidos::FLe(c, pedidos::Tabela::Itens, chave))
        if (r.integ)
            shell::PGravaMvInteg(c, QStringLiteral("PEDIDOI"),
                                 QStringList{e.codEmpresa, QStringLiteral("55"), e.codPedido,
                                             i.texto(u"CODCLIENTE"), i.texto(u"CODPROD"),
                                             i.texto(u"CODGRADE")}
                                     .join(QLatin1Char(';')),
                                 QStringLiteral("E"), {}, QStringLiteral("PEDIDOI"));
    pedidos::FExclui(escopo, pedidos::Tabela::Itens, chave);
    for (const db::Linha &h : pedidos::FLe(c, pedidos::Tabela::Cabecalho, chave))
        if (r.integ)
            shell::PGravaMvInteg(
                c, QStringLiteral("PEDIDOC"),
                QStringList{e.codEmpresa, QStringLiteral("55"), e.codPedido, h.texto(u"CODCLIENTE")}.join(
                    QLatin1Char(';')),
                QStringLiteral("E"), {}, QStringLiteral("PEDIDOC"));
    pedidos::FExclui(escopo, pedidos::Tabela::Cabecalho, chave);
}

void gravaPedidoDiferenca(db::Conexao &c, const Registros &r, const Encerramento &e,
                          const ParametrosEncerrante &p)
{
    if (e.codPedido.isEmpty())
        return;
    const db::EscopoTransacao escopo(c, QStringLiteral("gravaPedidoDiferenca"));
    pedidos::PInclui(escopo, pedidos::Tabela::Cabecalho,
                     {{QStringLiteral("CODEMPRESA"), e.codEmpresa},
                      {QStringLiteral("TIPOPEDIDO"), e.tipoPedido},
                      {QStringLiteral("CODPEDIDO"), e.codPedido},
                      {QStringLiteral("CODCLIENTE"), kOrigemPedido},
                      {QStringLiteral("CODOPER"), p.cdOperEcf.isEmpty() ? db::Nulo : db::Valor(p.cdOperEcf)},
                      {QStringLiteral("DESCONTOPERC"), std::int64_t(0)},
                      {QStringLiteral("DESCONTOVLR"), std::int64_t(0)},
                      {QStringLiteral("VLRACRESCIMO"), std::int64_t(0)},
                      {QStringLiteral("FRETE"), std::int64_t(0)},
                      {QStringLiteral("DATAPEDIDO"), shell::textoParaData(r.sessao.DataMovAtual)},
                      {QStringLiteral("FATURADO"), QStringLiteral("S")},
                      {QStringLiteral("TURNO"), e.codTurno}});
    const QStringList chaveC = {e.codEmpresa, e.tipoPedido, e.codPedido, kOrigemPedido};
    const pedidos::ChavePedido chavePedido{e.codEmpresa, e.tipoPedido, e.codPedido};
    registraLinhaPosto(c, {false, r.integ, r.sessao}, QStringLiteral("PEDIDOC"), chaveC, QStringLiteral("I"),
                       [&] { return pedidos::FLe(c, pedidos::Tabela::Cabecalho, chavePedido); });
    // One item per product and grade: the litres summed, the price of the later nozzle.
    struct Item
    {
        Decimal quantidade, preco;
        QString unidade;
    };
    std::vector<std::pair<QString, Item>> itens;
    std::map<QString, std::size_t> posicao;
    for (const LinhaBico &b : e.bicos) {
        if (b.diferenca() <= Decimal(0))
            continue;
        const QString k = b.codProd + QLatin1Char('\t') + b.codGrade;
        if (!posicao.count(k)) {
            posicao[k] = itens.size();
            itens.push_back({k, {}});
        }
        Item &i = itens[posicao[k]].second;
        i.quantidade += b.diferenca();
        i.preco = b.precoVenda;
        i.unidade = b.unidadeSaida;
    }
    const QString hora = p.relogio().toString(QStringLiteral("HH:mm:ss"));
    for (const auto &[k, i] : itens) {
        const QString prod = k.section(QLatin1Char('\t'), 0, 0), grade = k.section(QLatin1Char('\t'), 1, 1);
        pedidos::PInclui(escopo, pedidos::Tabela::Itens,
                         {{QStringLiteral("CODEMPRESA"), e.codEmpresa},
                          {QStringLiteral("TIPOPEDIDO"), e.tipoPedido},
                          {QStringLiteral("CODPEDIDO"), e.codPedido},
                          {QStringLiteral("CODCLIENTE"), kOrigemPedido},
                          {QStringLiteral("CODPROD"), prod},
                          {QStringLiteral("CODGRADE"), grade},
                          {QStringLiteral("QUANTIDADE"), i.quantidade},
                          {QStringLiteral("PRECOUNIT"), i.preco},
                          {QStringLiteral("DESCONTOVLR"), std::int64_t(0)},
                          {QStringLiteral("UNIDADESAIDA"), i.unidade},
                          {QStringLiteral("HORAMOV"), hora}});
        registraLinhaPosto(
            c, {false, r.integ, r.sessao}, QStringLiteral("PEDIDOI"),
            {e.codEmpresa, e.tipoPedido, e.codPedido, kOrigemPedido, prod, grade}, QStringLiteral("I"), [&] {
                return pedidos::FLe(c, pedidos::Tabela::Itens, chavePedido,
                                    {{QStringLiteral("CODPROD"), prod}, {QStringLiteral("CODGRADE"), grade}});
            });
    }
}

void excluiCaixa(db::Conexao &c, const Registros &r, const QString &origem)
{
    const Params p = {{QStringLiteral("PNUMDOCORIG"), origem}};
    for (const db::Linha &l :
         consulta(c, QStringLiteral("SELECT NUMORD FROM MOVIMEN WHERE NUMDOCORIG = :PNUMDOCORIG"), p))
        registraLinhaPosto(c, r, QStringLiteral("MOVIMEN"), {l.texto(u"NUMORD")}, QStringLiteral("E"));
    executa(c, QStringLiteral("DELETE FROM MOVIMEN WHERE NUMDOCORIG = :PNUMDOCORIG"), p);
}

void gravaCaixa(db::Conexao &c, const Registros &r, const Encerramento &e, const ParametrosEncerrante &p)
{
    const QString origem = e.codEmpresa + e.numOrd;
    excluiCaixa(c, r, origem);
    for (const TipoCaixa &t : kTiposCaixa) {
        const Decimal valor = cent(e.totais[t.campo]);
        const auto conta = p.contas.find(QString::fromLatin1(t.conta));
        if (valor <= Decimal(0) || conta == p.contas.end() || conta->second.isEmpty())
            continue;
        shell::MovimentoCaixa m;
        m.numOrd = numeroProcedimento(c, "PGERANUMORD", 12);
        m.codEmpresa = e.codEmpresa;
        m.contaCx = conta->second;
        m.historico = (QString::fromUtf8(t.historico) + e.codTurno + QLatin1Char(' ') + e.descricaoTurno +
                       QLatin1Char('\\') + dataTexto(e.dtEncerra))
                          .left(60);
        m.valorMov = valor;
        m.dc = QStringLiteral("C");
        m.numDocOrig = origem;
        m.codEmpresaDespesa = e.codEmpresa;
        m.simulado = QStringLiteral("N");
        // A branch without SALDOST refuses the booking and so the whole save.
        shell::PGravaMoviMen(c, r.sessao, m);
        registraLinhaPosto(c, r, QStringLiteral("MOVIMEN"), {m.numOrd}, QStringLiteral("I"),
                           QStringLiteral("SELECT * FROM MOVIMEN WHERE NUMORD = :PN"),
                           {{QStringLiteral("PN"), m.numOrd}});
    }
}

// The ledger's internal agent.
const QString kAgenteInterno = QStringLiteral("0000000000");

shell::MovimentoEstoque saida96(const Encerramento &e, const QString &prod, const QString &grade)
{
    shell::MovimentoEstoque mv;
    mv.codEmpresa = e.codEmpresa;
    mv.codProd = prod;
    mv.codGrade = grade;
    mv.dtMovimento = dataTexto(e.dtEncerra);
    mv.tipoAgente = QStringLiteral("E");
    mv.codigoAgente = kAgenteInterno;
    mv.tipoMov = QStringLiteral("96");
    mv.documento = e.numOrd;
    return mv;
}

void excluiFechamI(db::Conexao &c, const Registros &r, const Encerramento &e)
{
    for (const db::Linha &l :
         consulta(c,
                  QStringLiteral("SELECT CODBICO FROM FECHAMI WHERE CODEMPRESA = :PE AND DTENCERRA = :PD AND "
                                 "CODTURNO = :PT"),
                  chaveEnc(e)))
        registraLinhaPosto(c, r, QStringLiteral("FECHAMI"), chaveTexto(e) << l.texto(u"CODBICO"),
                           QStringLiteral("E"));
    executa(
        c,
        QStringLiteral("DELETE FROM FECHAMI WHERE CODEMPRESA = :PE AND DTENCERRA = :PD AND CODTURNO = :PT"),
        chaveEnc(e));
}

// The FECHAMP rows go with their stock exits; a removal that fails stops everything.
void excluiFechamP(db::Conexao &c, const Registros &r, const Encerramento &e)
{
    for (const db::Linha &l :
         consulta(c,
                  QStringLiteral("SELECT CODPROD, CODGRADE, FLAG FROM FECHAMP WHERE CODEMPRESA = :PE AND "
                                 "DTENCERRA = :PD AND CODTURNO = :PT"),
                  chaveEnc(e))) {
        const QString prod = l.texto(u"CODPROD"), grade = l.texto(u"CODGRADE");
        if (!l.texto(u"FLAG").trimmed().isEmpty()) {
            const db::Resultado mv =
                shell::FAbreMvGeral(c, e.codEmpresa, QStringLiteral("E"), kAgenteInterno, e.numOrd, prod,
                                    grade, e.dtEncerra, QStringLiteral("96"));
            for (const db::Linha &m : mv) {
                shell::MovimentoEstoque x = saida96(e, prod, grade);
                x.codigoAgente = m.texto(u"CODIGOAGENTE");
                x.documento = m.texto(u"DOCUMENTO");
                x.quantidade = m.decimal(u"QUANTIDADE");
                x.operacao = QStringLiteral("E");
                shell::gravaMvGeral(c, r.sessao, x, posto::kMsgExclusaoMvGeralCancelada);
            }
        }
        registraLinhaPosto(c, r, QStringLiteral("FECHAMP"), chaveTexto(e) << prod << grade,
                           QStringLiteral("E"));
    }
    executa(
        c,
        QStringLiteral("DELETE FROM FECHAMP WHERE CODEMPRESA = :PE AND DTENCERRA = :PD AND CODTURNO = :PT"),
        chaveEnc(e));
}

void excluiFechamF(db::Conexao &c, const Registros &r, const Encerramento &e)
{
    for (const db::Linha &l : consulta(
             c,
             QStringLiteral("SELECT CODVENDEDOR, TIPOMOV FROM FECHAMF WHERE CODEMPRESA = :PE AND DTENCERRA "
                            "= :PD AND CODTURNO = :PT"),
             chaveEnc(e)))
        registraLinhaPosto(c, r, QStringLiteral("FECHAMF"),
                           chaveTexto(e) << l.texto(u"CODVENDEDOR") << l.texto(u"TIPOMOV"),
                           QStringLiteral("E"));
    executa(
        c,
        QStringLiteral("DELETE FROM FECHAMF WHERE CODEMPRESA = :PE AND DTENCERRA = :PD AND CODTURNO = :PT"),
        chaveEnc(e));
}

void gravaDetalhes(db::Conexao &c, const Registros &r, const Encerramento &e, const ParametrosEncerrante &p,
                   const QString &acao)
{
    excluiFechamI(c, r, e);
    for (const LinhaBico &b : e.bicos) {
        if (b.codBico.isEmpty())
            continue;
        Params par = chaveEnc(e);
        par.push_back({QStringLiteral("PB"), b.codBico});
        Params valores = par;
        for (const auto &[nome, v] :
             std::initializer_list<std::pair<const char *, Decimal>>{{"INICIAL", b.inicial},
                                                                     {"FINAL", b.final},
                                                                     {"AFERICAO", b.afericao},
                                                                     {"SAIDA", b.saida},
                                                                     {"PRECOPISTA", b.precoPista},
                                                                     {"PRECOBOMBA", b.precoBomba},
                                                                     {"PRECOCUSTO", b.precoCusto},
                                                                     {"VLRDESC", b.vlrDesc},
                                                                     {"FINALFIXO", b.finalFixo},
                                                                     {"VIRADABOMBA", b.virada},
                                                                     {"SAIDAECF", b.saidaEcf}})
            valores.push_back({QStringLiteral("P") + QLatin1String(nome), v});
        executa(c,
                QStringLiteral(
                    "INSERT INTO FECHAMI (CODEMPRESA, DTENCERRA, CODTURNO, CODBICO, INICIAL, FINAL, "
                    "AFERICAO, SAIDA, PRECOPISTA, PRECOBOMBA, PRECOCUSTO, VLRDESC, FINALFIXO, "
                    "VIRADABOMBA, SAIDAECF) VALUES (:PE, :PD, :PT, :PB, :PINICIAL, :PFINAL, :PAFERICAO, "
                    ":PSAIDA, :PPRECOPISTA, :PPRECOBOMBA, :PPRECOCUSTO, :PVLRDESC, :PFINALFIXO, "
                    ":PVIRADABOMBA, :PSAIDAECF)"),
                valores);
        registraLinhaPosto(
            c, r, QStringLiteral("FECHAMI"), chaveTexto(e) << b.codBico, acao,
            QStringLiteral(
                "SELECT * FROM FECHAMI WHERE CODEMPRESA = :PE AND DTENCERRA = :PD AND CODTURNO = :PT "
                "AND CODBICO = :PB"),
            par);
    }

    excluiFechamP(c, r, e);
    for (const LinhaProduto &l : e.produtos) {
        if (l.codProd.isEmpty())
            continue;
        Params par = chaveEnc(e);
        par.push_back({QStringLiteral("PP"), l.codProd});
        par.push_back({QStringLiteral("PG"), l.codGrade});
        Params valores = par;
        valores.push_back({QStringLiteral("PQ"), l.quantidade});
        valores.push_back({QStringLiteral("PVU"), l.vlrUnit});
        valores.push_back({QStringLiteral("PVD"), l.vlrDesc});
        valores.push_back({QStringLiteral("PTI"), l.totalItem});
        valores.push_back({QStringLiteral("PTB"), l.totalBomba});
        valores.push_back({QStringLiteral("PF"), l.flag});
        valores.push_back({QStringLiteral("PCUSTO"), l.precoCusto});
        executa(c,
                QStringLiteral(
                    "INSERT INTO FECHAMP (CODEMPRESA, DTENCERRA, CODTURNO, CODPROD, CODGRADE, "
                    "QUANTIDADE, VLRUNIT, VLRDESC, TOTALITEM, TOTALBOMBA, FLAG, PRECOCUSTO) VALUES (:PE, "
                    ":PD, :PT, :PP, :PG, :PQ, :PVU, :PVD, :PTI, :PTB, :PF, :PCUSTO)"),
                valores);
        registraLinhaPosto(
            c, r, QStringLiteral("FECHAMP"), chaveTexto(e) << l.codProd << l.codGrade, acao,
            QStringLiteral(
                "SELECT * FROM FECHAMP WHERE CODEMPRESA = :PE AND DTENCERRA = :PD AND CODTURNO = :PT "
                "AND CODPROD = :PP AND CODGRADE = :PG"),
            par);
        if (l.flag == QLatin1String("*") && !p.atualEst && l.quantidade > Decimal(0)) {
            shell::MovimentoEstoque mv = saida96(e, l.codProd, l.codGrade);
            mv.quantidade = l.quantidade;
            mv.precoVenda = l.vlrUnit;
            mv.baixarOutroProduto = QStringLiteral("S");
            mv.operacao = QStringLiteral("I");
            shell::gravaMvGeral(
                c, r.sessao, mv,
                QStringLiteral("Não gravou o item \"") + l.codProd +
                    QStringLiteral("\" no arquivo MvGeral, devido a ocorrência de um erro !"));
        }
    }

    excluiFechamF(c, r, e);
    for (const Frentista &f : e.frentistas) {
        if (f.codVendedor.isEmpty())
            continue;
        Params par = chaveEnc(e);
        par.push_back({QStringLiteral("PV"), f.codVendedor});
        Params valores = par;
        QStringList colunas, nomes;
        for (int k = 0; k < kCamposFrentista; ++k) {
            const QString coluna = FColunaFrentista(C(k));
            if (coluna.isEmpty())
                continue;
            colunas << coluna;
            nomes << QStringLiteral(":P") + coluna;
            valores.push_back({QStringLiteral("P") + coluna, cent(f.valores[std::size_t(k)])});
        }
        colunas << QStringLiteral("TOTAL");
        nomes << QStringLiteral(":PTOTAL");
        valores.push_back({QStringLiteral("PTOTAL"), cent(f.total())});
        // Column names are this file's constants.
        executa(
            c,
            QStringLiteral("INSERT INTO FECHAMF (CODEMPRESA, DTENCERRA, CODTURNO, CODVENDEDOR, TIPOMOV, %1) "
                           "VALUES (:PE, :PD, :PT, :PV, 'V', %2)")
                .arg(colunas.join(QStringLiteral(", ")), nomes.join(QStringLiteral(", "))),
            valores);
        registraLinhaPosto(
            c, r, QStringLiteral("FECHAMF"), chaveTexto(e) << f.codVendedor << QStringLiteral("V"), acao,
            QStringLiteral(
                "SELECT * FROM FECHAMF WHERE CODEMPRESA = :PE AND DTENCERRA = :PD AND CODTURNO = :PT "
                "AND CODVENDEDOR = :PV AND TIPOMOV = 'V'"),
            par);
    }

    // The next closing of each nozzle starts from this final; JAENCERROU marks a closed nozzle.
    for (const LinhaBico &b : e.bicos)
        executa(
            c,
            QStringLiteral("UPDATE BOMBAS SET ENCERRANTEINI = :PF, JAENCERROU = 1 WHERE CODEMPRESA = :PE AND "
                           "CODBICO = :PB"),
            {{QStringLiteral("PF"), b.final},
             {QStringLiteral("PE"), e.codEmpresa},
             {QStringLiteral("PB"), b.codBico}});
}

void gravaFechamC(db::Conexao &c, const Registros &r, const Encerramento &e, bool inclusao)
{
    Params valores = chaveEnc(e);
    QStringList sets;
    const auto poe = [&](const QString &coluna, const db::Valor &v) {
        sets << coluna;
        valores.push_back({QStringLiteral("P") + coluna, v});
    };
    poe(QStringLiteral("HRENCERRA"), e.hrEncerra);
    poe(QStringLiteral("NUMORD"), e.numOrd);
    poe(QStringLiteral("DTABERTURA"), dataTexto(e.dtAbertura));
    poe(QStringLiteral("TIPOPEDIDO"), e.tipoPedido.isEmpty() ? db::Nulo : db::Valor(e.tipoPedido));
    poe(QStringLiteral("CODPEDIDO"), e.codPedido.isEmpty() ? db::Nulo : db::Valor(e.codPedido));
    for (int k = 0; k < kCamposFrentista; ++k) {
        const QString coluna = colunaFechamC(C(k));
        if (!coluna.isEmpty())
            poe(coluna, cent(e.totais.soma[std::size_t(k)]));
    }
    poe(QStringLiteral("TOTCAIXA"), cent(e.totais.caixa));
    poe(QStringLiteral("TOTVENDA"), cent(e.totais.movimentoAux));
    poe(QStringLiteral("TOTMOVIMENTO"), cent(e.totais.movimento));
    // Column names are this file's constants.
    if (inclusao) {
        QStringList nomes;
        for (const QString &s : sets)
            nomes << QStringLiteral(":P") + s;
        executa(
            c,
            QStringLiteral("INSERT INTO FECHAMC (CODEMPRESA, DTENCERRA, CODTURNO, %1) VALUES (:PE, :PD, :PT, "
                           "%2)")
                .arg(sets.join(QStringLiteral(", ")), nomes.join(QStringLiteral(", "))),
            valores);
    } else {
        QStringList atrib;
        for (const QString &s : sets)
            atrib << s + QStringLiteral(" = :P") + s;
        if (executa(c,
                    QStringLiteral("UPDATE FECHAMC SET %1 WHERE CODEMPRESA = :PE AND DTENCERRA = :PD AND "
                                   "CODTURNO = :PT")
                        .arg(atrib.join(QStringLiteral(", "))),
                    valores) != 1)
            throw ErroNegocio(posto::kMsgSemEncerramentoNaData);
    }
    registraLinhaPosto(
        c, r, QStringLiteral("FECHAMC"), chaveTexto(e), inclusao ? QStringLiteral("I") : QStringLiteral("A"),
        QStringLiteral("SELECT * FROM FECHAMC WHERE CODEMPRESA = :PE AND DTENCERRA = :PD AND CODTURNO = :PT"),
        chaveEnc(e));
}

// The grades of the closing's stock exits, those it writes and those stored before, locked first in
// the one order every writer uses.
void travaGradesEncerrante(db::Conexao &c, const Encerramento &e)
{
    std::vector<shell::MovimentoEstoque> movimentos;
    for (const db::Linha &l :
         consulta(c,
                  QStringLiteral("SELECT CODPROD, CODGRADE FROM FECHAMP WHERE CODEMPRESA = :PE AND "
                                 "DTENCERRA = :PD AND CODTURNO = :PT AND FLAG IS NOT NULL AND FLAG <> ''"),
                  chaveEnc(e)))
        movimentos.push_back(saida96(e, l.texto(u"CODPROD"), l.texto(u"CODGRADE")));
    for (const auto &l : e.produtos)
        if (l.flag == QLatin1String("*")) {
            shell::MovimentoEstoque mv = saida96(e, l.codProd, l.codGrade);
            mv.baixarOutroProduto = QStringLiteral("S");
            movimentos.push_back(mv);
        }
    shell::PTravaGradesEmOrdem(c, movimentos);
}

} // namespace

void PGravaEncerrante(db::Conexao &conexao, shell::Sessao sessao, Encerramento &e,
                      const ParametrosEncerrante &p)
{
    const QString recusa = FConfereCaixa(e, p);
    if (!recusa.isEmpty())
        throw ErroNegocio(recusa);
    // Nothing is written of a reading its columns cannot hold.
    for (const LinhaBico &b : e.bicos)
        if (const QString fora = FRecusaLeituraForaDoCampo(b); !fora.isEmpty())
            throw ErroNegocio(fora);
    const bool inclusao = !e.gravado();
    const Encerramento antes = e;
    const auto corpo = [&] {
        e = antes;
        const Registros r = FRegistros(conexao, sessao);
        travaGradesEncerrante(conexao, e);
        if (inclusao) {
            if (existeFechamC(conexao, e.codEmpresa, e.codTurno, e.dtEncerra))
                throw ErroNegocio(QStringLiteral("Já existe encerramento do turno na data digitada!"));
            e.numOrd = numeroProcedimento(conexao, "P_CONTROLEENCERRANTE", 10);
            e.hrEncerra = p.relogio().toString(QStringLiteral("HH:mm:ss"));
        } else {
            // The closing keeps its time: its openings are found again by it.
            const QString posterior = FConfereUltimoEncerramento(conexao, e);
            if (!posterior.isEmpty())
                throw ErroNegocio(posterior);
            e.codPedido = pedidoGravado(conexao, e);
            excluiPedidoDiferenca(conexao, r, e);
        }
        // A closing left without a difference loses its old order's key.
        e.tipoPedido.clear();
        e.codPedido.clear();
        if (p.geraPedDifEnc && FExisteDifEnc(e)) {
            e.tipoPedido = QStringLiteral("55");
            e.codPedido = numeroProcedimento(conexao, "GETCODPEDIDO", 8);
        }
        gravaFechamC(conexao, r, e, inclusao);
        if (inclusao) {
            Params par = {{QStringLiteral("PE"), e.codEmpresa},
                          {QStringLiteral("PD"), e.dtAbertura},
                          {QStringLiteral("PT"), e.codTurno},
                          {QStringLiteral("PF"), e.dtEncerra},
                          {QStringLiteral("PH"), QTime::fromString(e.hrEncerra, QStringLiteral("HH:mm:ss"))}};
            const QString em = FListaIn(e.controles, QStringLiteral("C"), par);
            // Another workstation that closed these openings first wins.
            const int fechadas =
                executa(conexao,
                        QStringLiteral(
                            "UPDATE MVTURNO SET STATUS = 'S', DTFECHAMENTO = :PF, HRFECHAMENTO = :PH WHERE "
                            "CODEMPRESA = :PE AND DTMOVIMENTO = :PD AND CODTURNO = :PT AND STATUS = 'N' AND "
                            "CONTROLE %1")
                            .arg(em),
                        par);
            if (fechadas != int(e.controles.size()))
                throw ErroNegocio(QStringLiteral("O turno já foi encerrado em outra estação!"));
        }
        gravaPedidoDiferenca(conexao, r, e, p);
        gravaCaixa(conexao, r, e, p);
        gravaDetalhes(conexao, r, e, p, inclusao ? QStringLiteral("I") : QStringLiteral("A"));
    };
    try {
        shell::PExecutaUnidade(conexao, corpo, [](const QString &m) {
            return QStringLiteral("Erro na Gravação!!!\rMotivo: ") + m;
        });
    } catch (...) {
        e = antes;
        throw;
    }
}

void PExcluiEncerrante(db::Conexao &conexao, shell::Sessao sessao, const Encerramento &e,
                       const ParametrosEncerrante &)
{
    shell::PExecutaUnidade(
        conexao,
        [&] {
            const Registros r = FRegistros(conexao, sessao);
            travaGradesEncerrante(conexao, e);
            const QString posterior = FConfereUltimoEncerramento(conexao, e);
            if (!posterior.isEmpty())
                throw ErroNegocio(posterior);
            const db::Resultado mv =
                openingsFechadas(conexao, e.codEmpresa, e.dtAbertura, e.hrEncerra, e.codTurno);
            if (mv.vazio())
                throw ErroNegocio(QStringLiteral("Turno Não Encontrado..."));
            Encerramento gravado = e;
            gravado.codPedido = pedidoGravado(conexao, e);
            excluiPedidoDiferenca(conexao, r, gravado);
            excluiFechamI(conexao, r, e);
            excluiFechamP(conexao, r, e);
            excluiFechamF(conexao, r, e);
            registraLinhaPosto(conexao, r, QStringLiteral("FECHAMC"), chaveTexto(e), QStringLiteral("E"));
            if (executa(
                    conexao,
                    QStringLiteral(
                        "DELETE FROM FECHAMC WHERE CODEMPRESA = :PE AND DTENCERRA = :PD AND CODTURNO = :PT"),
                    chaveEnc(e)) != 1)
                throw ErroNegocio(posto::kMsgSemEncerramentoNaData);
            Params par;
            const QString em = FListaIn(controlesDe(mv), QStringLiteral("C"), par);
            executa(
                conexao,
                QStringLiteral("UPDATE MVTURNO SET STATUS = 'N', DTFECHAMENTO = NULL, HRFECHAMENTO = NULL "
                               "WHERE CONTROLE %1")
                    .arg(em),
                par);
            excluiCaixa(conexao, r, e.codEmpresa + e.numOrd);
            // A nozzle stays marked while another closing of it remains.
            for (const LinhaBico &b : e.bicos)
                executa(
                    conexao,
                    QStringLiteral(
                        "UPDATE BOMBAS SET ENCERRANTEINI = :PI, JAENCERROU = CASE WHEN EXISTS (SELECT 1 FROM "
                        "FECHAMI WHERE FECHAMI.CODEMPRESA = BOMBAS.CODEMPRESA AND FECHAMI.CODBICO = "
                        "BOMBAS.CODBICO) THEN 1 ELSE 0 END WHERE CODEMPRESA = :PE AND CODBICO = :PB"),
                    {{QStringLiteral("PI"), b.inicial},
                     {QStringLiteral("PE"), e.codEmpresa},
                     {QStringLiteral("PB"), b.codBico}});
        },
        [](const QString &m) { return QStringLiteral("Erro na Exclusão!!!\rMotivo: ") + m; });
}

} // namespace posto

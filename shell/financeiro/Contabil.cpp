#include "shell/financeiro/Contabil.h"

#include "shell/nucleo/ErroNegocio.h"
#include "shell/nucleo/Globais.h"
#include "shell/nucleo/Mensagens.h"
#include "shell/texto/Funcoes.h"

#include <cmath>
#include <stdexcept>

namespace shell {

QString FSomenteDigitosConta(const QString &conta)
{
    QString r;
    for (QChar c : conta)
        if (c >= QLatin1Char('0') && c <= QLatin1Char('9'))
            r += c;
    return r;
}

QString FFormataContaMascara(const QString &conta, const QString &mascara)
{
    const QString m = mascara.isEmpty() ? globais().MascaraContas : mascara;
    const QString digitos = FSomenteDigitosConta(conta);
    QString r;
    int i = 0;
    for (QChar c : m) {
        if (c == QLatin1Char('.'))
            r += c;
        else
            r += i < digitos.size() ? digitos[i++] : QLatin1Char('#');
    }
    return r;
}

int FNivelConta(const QString &conta)
{
    // Each "." followed by a digit opens one more level; the first level without digits ends it.
    int nivel = 1;
    for (int i = conta.indexOf(QLatin1Char('.')); i >= 0 && i + 1 < conta.size();
         i = conta.indexOf(QLatin1Char('.'), i + 1)) {
        if (!conta[i + 1].isDigit())
            break;
        ++nivel;
    }
    return nivel;
}

QString FMascaraContaVazia(const QString &mascara)
{
    QString r = mascara.isEmpty() ? globais().MascaraContas : mascara;
    for (QChar &c : r)
        if (c != QLatin1Char('.'))
            c = QLatin1Char(' ');
    return r;
}

QString FPrefixoContaNivel(const QString &conta, int niveis, const QString &mascara)
{
    const QString m = mascara.isEmpty() ? globais().MascaraContas : mascara;
    // Up to and including the niveis-th "."; a mask with fewer dots stops at its last one.
    int tamanho = 0;
    for (int nivel = 0, i = 0; nivel < niveis; ++nivel) {
        const int ponto = m.indexOf(QLatin1Char('.'), i);
        if (ponto < 0)
            break;
        tamanho = ponto + 1;
        i = ponto + 1;
    }
    return (conta.left(tamanho) + QLatin1Char('%')).left(m.size());
}

namespace {

// "C" also takes the indifferent "I"; "I" only itself.
void filtroNatureza(QStringList &condicoes, const QString &coluna, const QString &natureza)
{
    if (natureza == QLatin1String("C") || natureza == QLatin1String("D"))
        condicoes << QStringLiteral("%1 IN ('I', '%2')").arg(coluna, natureza);
    else if (natureza == QLatin1String("I"))
        condicoes << QStringLiteral("%1 = 'I'").arg(coluna);
}

} // namespace

bool FAbreContaCt(db::Conexao &conexao, db::Resultado &conta, const QString &codigo,
                  const FiltroContaCt &filtro, const QString &mascara)
{
    QStringList condicoes;
    QString empresa = filtro.codEmpresa;
    if (empresa.isEmpty() && globais().ContasPorFilialAtivo)
        empresa = globais().CodEmpresaAtual;
    if (!empresa.isEmpty())
        condicoes << QStringLiteral("CODEMPRESA = :PCODEMPRESA");
    filtroNatureza(condicoes, QStringLiteral("NATLANCAMENTOS"), filtro.natLancamentos);
    filtroNatureza(condicoes, QStringLiteral("NATSALDO"), filtro.natSaldo);
    if (!filtro.analSint.isEmpty())
        condicoes << QStringLiteral("ANALSINT = :PANALSINT");
    if (filtro.grau != 0)
        condicoes << QStringLiteral("GRAU = :PGRAU");

    const auto abre = [&](const QString &condicaoConta, const db::Valor &valorConta) {
        QStringList todas = condicoes;
        if (!condicaoConta.isEmpty())
            todas << condicaoConta;
        QString sql = QStringLiteral("SELECT * FROM CONTACT");
        if (!todas.isEmpty())
            sql += QStringLiteral(" WHERE ") + todas.join(QStringLiteral(" AND "));
        db::Comando c = conexao.preparar(sql);
        if (c.temParametro(u"PCODEMPRESA"))
            c.bind(u"PCODEMPRESA", empresa);
        if (c.temParametro(u"PANALSINT"))
            c.bind(u"PANALSINT", filtro.analSint);
        if (c.temParametro(u"PGRAU"))
            c.bind(u"PGRAU", std::int64_t(filtro.grau));
        if (c.temParametro(u"PCONTA"))
            c.bind(u"PCONTA", valorConta);
        conta = c.executar();
        return !conta.vazio();
    };

    const QString m = mascara.isEmpty() ? globais().MascaraContas : mascara;
    if (codigo.trimmed().isEmpty() || codigo == FMascaraContaVazia(m))
        return abre({}, db::Nulo);
    if (abre(QStringLiteral("CONTAANAL = :PCONTA"), FFormataContaMascara(codigo, m)))
        return true;
    bool ok = false;
    const qlonglong reduzida = FSomenteDigitosConta(codigo).toLongLong(&ok);
    if (!ok)
        return false;
    return abre(QStringLiteral("CONTAREDU = :PCONTA"), std::int64_t(reduzida));
}

bool FAbreIntContaCtI(db::Conexao &conexao, db::Resultado &intContaCtI, const QString &codEmpresa,
                      const QString &codConta, bool porFilial)
{
    intContaCtI = conexao.consultar(
        QStringLiteral(
            "SELECT * FROM INTCONTACTI WHERE CODCONTA = :PCODCONTA AND CODEMPRESA LIKE :PCODEMPRESA"),
        {{QStringLiteral("PCODCONTA"), codConta},
         {QStringLiteral("PCODEMPRESA"), porFilial ? codEmpresa : QStringLiteral("%")}});
    return !intContaCtI.vazio();
}

namespace {

const QString kAtencao = QStringLiteral("Atenção! ");

// A stored reduced account: a positive integer.
std::optional<std::int64_t> reduzidaValida(const db::Valor &v)
{
    if (db::ehNulo(v))
        return std::nullopt;
    try {
        const std::int64_t n = db::paraInteiro(v);
        if (n > 0)
            return n;
    } catch (const std::exception &) {
    }
    return std::nullopt;
}

} // namespace

bool FContaReduzidaIntegracao(const db::Linha &intContaCtI, const CampoDoForm &form, bool porFilial,
                              std::int64_t &contaRedu, const QString &codEmpresa)
{
    const QString tipo = intContaCtI.texto(u"TIPOCODCONTA").trimmed().toUpper();
    if (tipo == QLatin1String("CR") || tipo == QLatin1String("AC")) {
        if (porFilial && intContaCtI.texto(u"CODEMPRESA").trimmed() != codEmpresa.trimmed())
            return false;
        const auto conta = reduzidaValida(intContaCtI.valor(u"CONTAREDU"));
        if (!conta) {
            mostraMensagem(
                TipoMensagem::Aviso, kAtencao,
                tipo == QLatin1String("CR")
                    ? QStringLiteral("O registro corrente na tabela \"IntContaCtI\" foi configurado "
                                     "para representar uma conta reduzida, porém ele não possui uma "
                                     "conta reduzida válida!")
                    : QStringLiteral("O registro corrente na tabela \"IntContaCtI\" foi configurado "
                                     "para representar um apelido de conta, porém ele não possui uma "
                                     "conta reduzida válida!"));
            return false;
        }
        contaRedu = *conta;
        return true;
    }
    if (tipo == QLatin1String("AT")) {
        const std::optional<db::Valor> v =
            form ? form(intContaCtI.texto(u"TABELA").trimmed(), intContaCtI.texto(u"CAMPO").trimmed())
                 : std::nullopt;
        if (!v) {
            mostraMensagem(
                TipoMensagem::Aviso, kAtencao,
                QStringLiteral("O registro corrente na tabela \"IntContaCtI\" foi configurado para "
                               "representar um apelido de tabela, porém não foi possível encontrar a "
                               "tabela ou o campo indicado pelo mesmo!"));
            return false;
        }
        const auto conta = reduzidaValida(*v);
        if (!conta)
            return false;
        contaRedu = *conta;
        return true;
    }
    mostraMensagem(
        TipoMensagem::Informacao, QStringLiteral("Informação! "),
        QStringLiteral("O campo \"TipoCodConta\" do registro corrente na tabela \"IntContaCtI\" não "
                       "está configurado corretamente (AC, AT ou CR)!"));
    return false;
}

bool FValidaContasLancamento(db::Conexao &conexao, const db::Linha &integRow, const CampoDoForm &form,
                             const QString &codEmpresa, bool porFilial, bool perguntar,
                             std::int64_t &contaCredito, std::int64_t &contaDebito,
                             const EscolheConta &escolhe)
{
    const auto resolve = [&](QStringView coluna, std::int64_t &conta) {
        db::Resultado r;
        return FAbreIntContaCtI(conexao, r, codEmpresa, integRow.texto(coluna).trimmed(), porFilial) &&
               FContaReduzidaIntegracao(r.primeira(), form, porFilial, conta, codEmpresa);
    };
    bool temCredito = resolve(u"CREDITO", contaCredito);
    bool temDebito = resolve(u"DEBITO", contaDebito);
    if (temCredito && temDebito)
        return true;
    if (!perguntar || !escolhe)
        return false;
    const auto pergunta = [&](const QString &texto, const QString &natureza, int ordem, std::int64_t &conta) {
        mostraMensagem(TipoMensagem::Informacao, QStringLiteral("Informação! "), texto);
        const std::optional<std::int64_t> escolhida = escolhe(codEmpresa, natureza, ordem);
        if (!escolhida)
            return false;
        conta = *escolhida;
        return true;
    };
    if (!temDebito &&
        !pergunta(QStringLiteral("Favor informar a conta contábil de débito para este lançamento."),
                  QStringLiteral("D"), 0, contaDebito))
        return false;
    if (!temCredito &&
        !pergunta(QStringLiteral("Favor informar a conta contábil de crédito para este lançamento."),
                  QStringLiteral("C"), 2, contaCredito))
        return false;
    return true;
}

void PAtualizaSaldoContabil(db::Conexao &conexao, const QString &operacao, const LancamentoCtb &antigo,
                            const LancamentoCtb &novo)
{
    if (operacao != QLatin1String("I") && operacao != QLatin1String("A") && operacao != QLatin1String("E"))
        throw ErroNegocio(
            QStringLiteral("Operação inválida para a atualização do saldo contábil: \"%1\".").arg(operacao));
    const bool usaAntigo = operacao != QLatin1String("I");
    const bool usaNovo = operacao != QLatin1String("E");
    const LancamentoCtb &atual = usaNovo ? novo : antigo;
    const auto anoMes = [](const QDate &d) {
        return d.isValid() ? d.toString(QStringLiteral("yyyyMM")) : QString();
    };
    // The new branch and reduced account win when both sides have one.
    QString empresa = usaAntigo ? antigo.codEmpresa : QString();
    if (usaNovo && !novo.codEmpresa.isEmpty())
        empresa = novo.codEmpresa;
    std::int64_t contaRedu = usaAntigo ? antigo.contaRedu : 0;
    if (usaNovo && novo.contaRedu != 0)
        contaRedu = novo.contaRedu;
    conexao.executar(
        QStringLiteral(
            "EXECUTE PROCEDURE ATUALIZA_SALDOSCB(:PCODEMPRESA, :PNUMEROLANC, :PSEQUENCIA, "
            ":POLDNATUREZA, :PNEWNATUREZA, :POLDANOMES, :PNEWANOMES, :POLDCONTAANAL, :PNEWCONTAANAL, "
            ":PCONTAREDU, :POLDVALORLANC, :PNEWVALORLANC, :POPERACAO)"),
        {{QStringLiteral("PCODEMPRESA"), empresa},
         {QStringLiteral("PNUMEROLANC"), atual.numeroLanc},
         {QStringLiteral("PSEQUENCIA"), atual.sequencia},
         {QStringLiteral("POLDNATUREZA"), usaAntigo ? antigo.natureza : QString()},
         {QStringLiteral("PNEWNATUREZA"), usaNovo ? novo.natureza : QString()},
         {QStringLiteral("POLDANOMES"), usaAntigo ? anoMes(antigo.dtLanc) : QString()},
         {QStringLiteral("PNEWANOMES"), usaNovo ? anoMes(novo.dtLanc) : QString()},
         {QStringLiteral("POLDCONTAANAL"), usaAntigo ? antigo.contaAnal : QString()},
         {QStringLiteral("PNEWCONTAANAL"), usaNovo ? novo.contaAnal : QString()},
         {QStringLiteral("PCONTAREDU"), contaRedu},
         {QStringLiteral("POLDVALORLANC"), usaAntigo ? antigo.valorLanc : Decimal(0)},
         {QStringLiteral("PNEWVALORLANC"), usaNovo ? novo.valorLanc : Decimal(0)},
         {QStringLiteral("POPERACAO"), operacao}});
}

bool FDataNoPeriodoContabil(db::Conexao &conexao, const QString &codEmpresa, const QDate &data,
                            const QString &mensagem)
{
    bool dentro = false;
    try {
        const db::Resultado r = conexao.consultar(
            QStringLiteral("SELECT LANCINICIO, LANCFIM FROM FILIAIS WHERE CODEMPRESA = :PCODEMPRESA"),
            {{QStringLiteral("PCODEMPRESA"), codEmpresa}});
        if (r.vazio())
            return true;
        // No start date: open from the beginning; no end date: nothing is open.
        const db::Linha &l = r.primeira();
        dentro = data.isValid() && !l.nulo(u"LANCFIM") &&
                 (l.nulo(u"LANCINICIO") || l.data(u"LANCINICIO") <= data) && data <= l.data(u"LANCFIM");
    } catch (const db::ErroBanco &) {
        dentro = false;
    }
    if (!dentro)
        mostraMensagem(TipoMensagem::Informacao, QStringLiteral("Informação! "), mensagem);
    return dentro;
}

QString FAnoMes(const QString &data)
{
    try {
        return textoParaData(data).toString(QStringLiteral("yyyyMM"));
    } catch (const ErroConversao &) {
        return {};
    }
}

std::int64_t FProximoLancamentoCtb(db::Conexao &conexao)
{
    return conexao.gerador(QStringLiteral("G_NLANCCTB"), 1);
}

Decimal FSaldoContabil(db::Conexao &conexao, const QString &codEmpresaIni, const QString &codEmpresaFim,
                       const QString &data, const QString &contaAnal)
{
    QDate d;
    try {
        d = textoParaData(data);
    } catch (const ErroConversao &) {
        return Decimal(0);
    }
    QString padrao = contaAnal;
    padrao.remove(QStringLiteral("#."));
    padrao.remove(QLatin1Char('#'));
    while (padrao.contains(QStringLiteral("..")))
        padrao.replace(QStringLiteral(".."), QStringLiteral("."));
    padrao.remove(QLatin1Char('%'));
    padrao += QLatin1Char('%');
    return conexao
        .consultar(
            QStringLiteral("EXECUTE PROCEDURE CALC_SALDO_ATUAL_CONTABIL(:PINI, :PFIM, :PCONTA, :PPRIMEIRO, "
                           ":PDIA, :PANOMES)"),
            {{QStringLiteral("PINI"), codEmpresaIni},
             {QStringLiteral("PFIM"), codEmpresaFim},
             {QStringLiteral("PCONTA"), padrao},
             {QStringLiteral("PPRIMEIRO"), QDate(d.year(), d.month(), 1)},
             {QStringLiteral("PDIA"), d},
             {QStringLiteral("PANOMES"), d.toString(QStringLiteral("yyyyMM"))}})
        .primeira()
        .decimal(u"SALDOATUAL");
}

Decimal FSaldoContabilAnterior(db::Conexao &conexao, const QString &codEmpresaIni,
                               const QString &codEmpresaFim, const QString &data, const QString &contaAnal)
{
    QDate d;
    try {
        d = textoParaData(data);
    } catch (const ErroConversao &) {
        return Decimal(0);
    }
    return FSaldoContabil(conexao, codEmpresaIni, codEmpresaFim,
                          d.addDays(-1).toString(QStringLiteral("dd/MM/yyyy")), contaAnal);
}

namespace {

// Recursive descent over the formula text: expressao := termo (("+"|"-") termo)*;
// termo := potencia (("*"|"/") potencia)*; potencia := unario ("^" potencia)?;
// unario := "-" unario | "+" unario | primario; primario := numero | nome | "(" expressao ")".
class Avaliador
{
public:
    Avaliador(const QString &texto, const IdentificadorFormula &id) : s(texto), ident(id) {}

    Decimal avalia()
    {
        const Decimal v = expressao();
        espacos();
        if (pos < s.size())
            throw std::runtime_error(
                QStringLiteral("\"%1\" inesperado na posição %2").arg(s[pos]).arg(pos + 1).toStdString());
        return v;
    }

private:
    void espacos()
    {
        while (pos < s.size() && s[pos].isSpace())
            ++pos;
    }
    bool aceita(QChar c)
    {
        espacos();
        if (pos < s.size() && s[pos] == c) {
            ++pos;
            return true;
        }
        return false;
    }
    Decimal expressao()
    {
        Decimal v = termo();
        for (;;) {
            if (aceita(QLatin1Char('+')))
                v += termo();
            else if (aceita(QLatin1Char('-')))
                v -= termo();
            else
                return v;
        }
    }
    Decimal termo()
    {
        Decimal v = potencia();
        for (;;) {
            if (aceita(QLatin1Char('*'))) {
                v = (v * potencia()).arredondado(Decimal::EscalaMaxima);
            } else if (aceita(QLatin1Char('/'))) {
                const Decimal d = potencia();
                if (d.zero())
                    throw std::runtime_error("divisão por zero");
                v /= d;
            } else {
                return v;
            }
        }
    }
    Decimal potencia()
    {
        const Decimal base = unario();
        if (aceita(QLatin1Char('^'))) {
            const double r = std::pow(base.paraDouble(), potencia().paraDouble());
            if (!std::isfinite(r))
                throw std::runtime_error("potência fora do intervalo");
            return Decimal::doDouble(r);
        }
        return base;
    }
    Decimal unario()
    {
        if (aceita(QLatin1Char('-')))
            return -unario();
        if (aceita(QLatin1Char('+')))
            return unario();
        return primario();
    }
    Decimal primario()
    {
        espacos();
        if (pos >= s.size())
            throw std::runtime_error("expressão incompleta");
        if (aceita(QLatin1Char('('))) {
            const Decimal v = expressao();
            if (!aceita(QLatin1Char(')')))
                throw std::runtime_error("\")\" esperado");
            return v;
        }
        const int inicio = pos;
        if (s[pos].isDigit() || s[pos] == QLatin1Char('.') || s[pos] == QLatin1Char(',')) {
            while (pos < s.size() &&
                   (s[pos].isDigit() || s[pos] == QLatin1Char('.') || s[pos] == QLatin1Char(',')))
                ++pos;
            const std::optional<Decimal> n = Decimal::deTexto(s.mid(inicio, pos - inicio));
            if (!n)
                throw std::runtime_error(("número inválido: " + s.mid(inicio, pos - inicio)).toStdString());
            return *n;
        }
        if (s[pos].isLetter() || s[pos] == QLatin1Char('_')) {
            while (pos < s.size() && (s[pos].isLetterOrNumber() || s[pos] == QLatin1Char('_')))
                ++pos;
            const QString nome = s.mid(inicio, pos - inicio);
            const std::optional<Decimal> v = ident ? ident(nome) : std::nullopt;
            if (!v)
                throw std::runtime_error(("identificador desconhecido: " + nome).toStdString());
            return *v;
        }
        throw std::runtime_error(
            QStringLiteral("\"%1\" inesperado na posição %2").arg(s[pos]).arg(pos + 1).toStdString());
    }

    const QString &s;
    const IdentificadorFormula &ident;
    int pos = 0;
};

} // namespace

QString FCalculaFormula(const QString &formula, const IdentificadorFormula &identificador)
{
    try {
        return Avaliador(formula, identificador)
            .avalia()
            .normalizado()
            .texto()
            .replace(QLatin1Char('.'), QLatin1Char(','));
    } catch (const std::exception &e) {
        throw ErroNegocio(QStringLiteral("A Fórmula \"") + formula +
                          QStringLiteral("\" não pôde ser calculada devido ao seguinte Erro:\r") +
                          QString::fromStdString(e.what()));
    }
}

} // namespace shell

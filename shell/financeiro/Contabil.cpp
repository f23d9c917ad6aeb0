#include "shell/financeiro/Contabil.h"

#include "shell/db/Transacoes.h"
#include "shell/nucleo/ErroNegocio.h"
#include "shell/texto/Funcoes.h"

#include <cmath>
#include <stdexcept>

namespace shell {

bool FLocaliza_IntContabil(db::Conexao &conexao, const QString &codEmpresa, const QString &codOper,
                           db::Resultado &intContabilC, db::Resultado &intContabilI)
{
    const auto le = [&](const char *tabela) {
        return conexao.consultar(
            QStringLiteral("SELECT * FROM %1 WHERE CODEMPRESA = :CODEMPRESA AND CODOPER = :CODOPER")
                .arg(QLatin1String(tabela)),
            {{QStringLiteral("CODEMPRESA"), codEmpresa}, {QStringLiteral("CODOPER"), codOper}});
    };
    intContabilC = le("INTCONTABILC");
    intContabilI = le("INTCONTABILI");
    return !intContabilC.vazio() && !intContabilI.vazio();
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
                              std::int64_t &contaRedu, const QString &codEmpresa, std::vector<Aviso> &avisos)
{
    const QString tipo = intContaCtI.texto(u"TIPOCODCONTA").trimmed().toUpper();
    if (tipo == QLatin1String("CR") || tipo == QLatin1String("AC")) {
        if (porFilial && intContaCtI.texto(u"CODEMPRESA").trimmed() != codEmpresa.trimmed())
            return false;
        const auto conta = reduzidaValida(intContaCtI.valor(u"CONTAREDU"));
        if (!conta) {
            avisos.push_back(
                {TipoMensagem::Aviso,
                 tipo == QLatin1String("CR")
                     ? QStringLiteral("O registro corrente na tabela \"IntContaCtI\" foi configurado "
                                      "para representar uma conta reduzida, porém ele não possui uma "
                                      "conta reduzida válida!")
                     : QStringLiteral("O registro corrente na tabela \"IntContaCtI\" foi configurado "
                                      "para representar um apelido de conta, porém ele não possui uma "
                                      "conta reduzida válida!"),
                 kAtencao});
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
            avisos.push_back(
                {TipoMensagem::Aviso,
                 QStringLiteral("O registro corrente na tabela \"IntContaCtI\" foi configurado para "
                                "representar um apelido de tabela, porém não foi possível encontrar a "
                                "tabela ou o campo indicado pelo mesmo!"),
                 kAtencao});
            return false;
        }
        const auto conta = reduzidaValida(*v);
        if (!conta)
            return false;
        contaRedu = *conta;
        return true;
    }
    avisos.push_back(
        {TipoMensagem::Informacao,
         QStringLiteral("O campo \"TipoCodConta\" do registro corrente na tabela \"IntContaCtI\" não "
                        "está configurado corretamente (AC, AT ou CR)!"),
         QStringLiteral("Informação! ")});
    return false;
}

bool FValidaContasLancamento(db::Conexao &conexao, const db::Linha &integRow, const CampoDoForm &form,
                             const QString &codEmpresa, bool porFilial, bool perguntar,
                             std::int64_t &contaCredito, std::int64_t &contaDebito,
                             std::vector<Aviso> &avisos, const Respostas *escolhas)
{
    const auto resolve = [&](QStringView coluna, std::int64_t &conta) {
        db::Resultado r;
        return FAbreIntContaCtI(conexao, r, codEmpresa, integRow.texto(coluna).trimmed(), porFilial) &&
               FContaReduzidaIntegracao(r.primeira(), form, porFilial, conta, codEmpresa, avisos);
    };
    bool temCredito = resolve(u"CREDITO", contaCredito);
    bool temDebito = resolve(u"DEBITO", contaDebito);
    if (temCredito && temDebito)
        return true;
    if (!perguntar || !escolhas)
        return false;
    const auto pergunta = [&](const QString &texto, const QString &natureza, int ordem, std::int64_t &conta) {
        // The pick shows what came so far, the request last.
        PedidoConta pedido{codEmpresa, natureza, ordem, std::move(avisos)};
        avisos.clear();
        pedido.avisos.push_back({TipoMensagem::Informacao, texto, QStringLiteral("Informação! ")});
        const QString chave = pedido.chave();
        const std::optional<QString> escolhida = escolhas->escolha(chave, ErroPedidoConta(std::move(pedido)));
        if (!escolhida)
            return false;
        conta = escolhida->toLongLong();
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
    // Several months are written: outside a transaction each would stand alone.
    exigeTransacao(conexao, QStringLiteral("PAtualizaSaldoContabil"));
    const bool usaAntigo = operacao != QLatin1String("I");
    const bool usaNovo = operacao != QLatin1String("E");
    const LancamentoCtb &atual = usaNovo ? novo : antigo;
    const auto anoMes = [](const QDate &d) { return FAnoMes(d.toString(QStringLiteral("dd/MM/yyyy"))); };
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

Recusa FDataNoPeriodoContabil(db::Conexao &conexao, const QString &codEmpresa, const QDate &data,
                              const QString &mensagem)
{
    bool dentro = false;
    try {
        const db::Resultado r = conexao.consultar(
            QStringLiteral("SELECT LANCINICIO, LANCFIM FROM FILIAIS WHERE CODEMPRESA = :PCODEMPRESA"),
            {{QStringLiteral("PCODEMPRESA"), codEmpresa}});
        if (r.vazio())
            return {};
        // No start date: open from the beginning; no end date: nothing is open.
        const db::Linha &l = r.primeira();
        dentro = data.isValid() && !l.nulo(u"LANCFIM") &&
                 (l.nulo(u"LANCINICIO") || l.data(u"LANCINICIO") <= data) && data <= l.data(u"LANCFIM");
    } catch (const db::ErroBanco &) {
        dentro = false;
    }
    if (dentro)
        return {};
    return Recusa::de(mensagem, {}, TipoMensagem::Informacao).comTitulo(QStringLiteral("Informação! "));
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

namespace {

std::runtime_error erroFormula(const QString &texto)
{
    return std::runtime_error(texto.toStdString());
}

// The result text of a value: numbers with a decimal comma, integers in digits.
QString textoFormula(const ValorFormula &v)
{
    if (const auto *d = std::get_if<Decimal>(&v))
        return d->normalizado().texto().replace(QLatin1Char('.'), QLatin1Char(','));
    if (const auto *i = std::get_if<std::int64_t>(&v))
        return QString::number(*i);
    if (const auto *t = std::get_if<QString>(&v))
        return *t;
    return {};
}

bool ehTexto(const ValorFormula &v)
{
    return std::holds_alternative<QString>(v);
}

// An integer side keeps the result an integer while it fits; a NULL counts as 0.
std::optional<std::int64_t> inteiroFormula(const ValorFormula &v)
{
    if (const auto *i = std::get_if<std::int64_t>(&v))
        return *i;
    if (std::holds_alternative<std::monostate>(v))
        return 0;
    return std::nullopt;
}

Decimal numeroFormula(const ValorFormula &v)
{
    if (const auto *d = std::get_if<Decimal>(&v))
        return *d;
    if (ehTexto(v))
        throw erroFormula(
            QStringLiteral("o texto \"%1\" não pode entrar numa conta").arg(std::get<QString>(v)));
    return Decimal(static_cast<long long>(*inteiroFormula(v)));
}

// Recursive descent over the formula text: expressao := termo (("+"|"-") termo)*;
// termo := potencia (("*"|"/") potencia)*; potencia := unario ("^" potencia)?;
// unario := "-" unario | "+" unario | primario;
// primario := numero | texto | nome ["(" [expressao ((";"|",") expressao)*] ")"] | "(" expressao ")".
class Avaliador
{
public:
    Avaliador(const QString &texto, const IdentificadorFormula &id) : s(texto), ident(id) {}

    ValorFormula avalia()
    {
        const ValorFormula v = expressao();
        espacos();
        if (pos < s.size())
            throw inesperado();
        return v;
    }

private:
    std::runtime_error inesperado() const
    {
        return erroFormula(QStringLiteral("\"%1\" inesperado na posição %2").arg(s[pos]).arg(pos + 1));
    }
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
    ValorFormula expressao()
    {
        ValorFormula v = termo();
        for (;;) {
            if (aceita(QLatin1Char('+'))) {
                const ValorFormula b = termo();
                if (ehTexto(v) || ehTexto(b))
                    v = textoFormula(v) + textoFormula(b);
                else
                    v = conta(v, b, '+');
            } else if (aceita(QLatin1Char('-'))) {
                v = conta(v, termo(), '-');
            } else {
                return v;
            }
        }
    }
    ValorFormula termo()
    {
        ValorFormula v = potencia();
        for (;;) {
            if (aceita(QLatin1Char('*'))) {
                v = conta(v, potencia(), '*');
            } else if (aceita(QLatin1Char('/'))) {
                const Decimal a = numeroFormula(v);
                const Decimal d = numeroFormula(potencia());
                if (d.zero())
                    throw erroFormula(QStringLiteral("divisão por zero"));
                v = a / d;
            } else {
                return v;
            }
        }
    }
    // + - * of two numbers; integers stay integers unless the result overflows.
    static ValorFormula conta(const ValorFormula &a, const ValorFormula &b, char op)
    {
        const auto ia = inteiroFormula(a), ib = inteiroFormula(b);
        if (ia && ib) {
            std::int64_t r = 0;
            const bool estourou = op == '+'   ? __builtin_add_overflow(*ia, *ib, &r)
                                  : op == '-' ? __builtin_sub_overflow(*ia, *ib, &r)
                                              : __builtin_mul_overflow(*ia, *ib, &r);
            if (!estourou)
                return r;
        }
        const Decimal x = numeroFormula(a), y = numeroFormula(b);
        if (op == '+')
            return x + y;
        if (op == '-')
            return x - y;
        return (x * y).arredondado(Decimal::EscalaMaxima);
    }
    ValorFormula potencia()
    {
        const ValorFormula base = unario();
        if (!aceita(QLatin1Char('^')))
            return base;
        const ValorFormula expoente = potencia();
        const double r = std::pow(numeroFormula(base).paraDouble(), numeroFormula(expoente).paraDouble());
        if (!std::isfinite(r))
            throw erroFormula(QStringLiteral("potência fora do intervalo"));
        return Decimal::doDouble(r);
    }
    ValorFormula unario()
    {
        if (aceita(QLatin1Char('-')))
            return conta(std::int64_t(0), unario(), '-');
        if (aceita(QLatin1Char('+'))) {
            const ValorFormula v = unario();
            numeroFormula(v); // a sign is for numbers only
            return v;
        }
        return primario();
    }
    bool digito(int i) const { return i < s.size() && s[i].isDigit(); }
    ValorFormula numero()
    {
        const int inicio = pos;
        bool separador = false;
        // One decimal mark; a "," not followed by a digit separates arguments.
        while (pos < s.size()) {
            if (s[pos].isDigit()) {
                ++pos;
            } else if (!separador && (s[pos] == QLatin1Char('.') || s[pos] == QLatin1Char(',')) &&
                       (s[pos] == QLatin1Char('.') || digito(pos + 1))) {
                separador = true;
                ++pos;
            } else {
                break;
            }
        }
        const QString t = s.mid(inicio, pos - inicio);
        if (!separador) {
            bool ok = false;
            const qlonglong n = t.toLongLong(&ok);
            if (ok)
                return std::int64_t(n);
        }
        const std::optional<Decimal> n = Decimal::deTexto(t);
        if (!n)
            throw erroFormula(QStringLiteral("número inválido: ") + t);
        return *n;
    }
    ValorFormula texto()
    {
        const int inicio = pos++;
        QString t;
        for (;;) {
            if (pos >= s.size())
                throw erroFormula(
                    QStringLiteral("texto sem o apóstrofo final na posição %1").arg(inicio + 1));
            if (s[pos] == QLatin1Char('\'')) {
                if (pos + 1 < s.size() && s[pos + 1] == QLatin1Char('\'')) {
                    t += QLatin1Char('\'');
                    pos += 2;
                    continue;
                }
                ++pos;
                return t;
            }
            t += s[pos++];
        }
    }
    ValorFormula nome()
    {
        const int inicio = pos;
        while (pos < s.size() &&
               (s[pos].isLetterOrNumber() || s[pos] == QLatin1Char('_') || s[pos] == QLatin1Char('.')))
            ++pos;
        const QString n = s.mid(inicio, pos - inicio);
        std::vector<ValorFormula> parametros;
        if (aceita(QLatin1Char('('))) {
            if (!aceita(QLatin1Char(')'))) {
                do
                    parametros.push_back(expressao());
                while (aceita(QLatin1Char(';')) || aceita(QLatin1Char(',')));
                if (!aceita(QLatin1Char(')')))
                    throw erroFormula(QStringLiteral("\")\" esperado depois dos parâmetros de ") + n);
            }
        }
        const std::optional<ValorFormula> v = ident ? ident(n, parametros) : std::nullopt;
        if (!v)
            throw erroFormula(QStringLiteral("identificador desconhecido: ") + n);
        return *v;
    }
    ValorFormula primario()
    {
        espacos();
        if (pos >= s.size())
            throw erroFormula(QStringLiteral("expressão incompleta"));
        if (aceita(QLatin1Char('('))) {
            const ValorFormula v = expressao();
            if (!aceita(QLatin1Char(')')))
                throw erroFormula(QStringLiteral("\")\" esperado"));
            return v;
        }
        if (s[pos].isDigit() ||
            ((s[pos] == QLatin1Char('.') || s[pos] == QLatin1Char(',')) && digito(pos + 1)))
            return numero();
        if (s[pos] == QLatin1Char('\''))
            return texto();
        if (s[pos].isLetter() || s[pos] == QLatin1Char('_'))
            return nome();
        throw inesperado();
    }

    const QString &s;
    const IdentificadorFormula &ident;
    int pos = 0;
};

} // namespace

QString FCalculaFormula(const QString &formula, const IdentificadorFormula &identificador)
{
    try {
        return textoFormula(Avaliador(formula, identificador).avalia());
    } catch (const std::exception &e) {
        const ErroNegocio *negocio = dynamic_cast<const ErroNegocio *>(&e);
        throw ErroNegocio(QStringLiteral("A Fórmula \"") + formula +
                          QStringLiteral("\" não pôde ser calculada devido ao seguinte Erro:\r") +
                          (negocio ? negocio->texto() : QString::fromStdString(e.what())));
    }
}

QStringList FMarcadoresHistorico(const QString &texto)
{
    static const QString fins = QStringLiteral(" .!?,;");
    QStringList r;
    int i = 0;
    while (i < texto.size()) {
        if (texto[i] != u'*') {
            ++i;
            continue;
        }
        int j = i + 1;
        while (j < texto.size() && !fins.contains(texto[j]) && texto[j] != u'*')
            ++j;
        if (j < texto.size() && texto[j] == u'*') { // a new "*" starts the placeholder again
            i = j;
            continue;
        }
        const QString marcador = texto.mid(i, j - i);
        r << (j >= texto.size() ? marcador.trimmed() : marcador);
        i = j;
    }
    return r;
}

IdentificadorFormula identificadorTabelas(TabelasFormula tabelas)
{
    return
        [tabelas = std::move(tabelas)](
            const QString &nome, const std::vector<ValorFormula> &parametros) -> std::optional<ValorFormula> {
            if (!parametros.empty())
                throw ErroNegocio(QStringLiteral("Identifier %1 does not require parameters").arg(nome));
            // Only the prefix: a field may hold "TAB_" in its own name (PRECOTAB_TIPOVENDA).
            QString n = nome.toUpper();
            if (n.startsWith(QLatin1String("TAB_")))
                n.remove(0, 4);
            const int ponto = n.indexOf(QLatin1Char('.'));
            if (ponto < 0 || !tabelas)
                return std::nullopt;
            const QString campo = n.mid(ponto + 1).trimmed();
            const db::Linha *linha = campo.isEmpty() ? nullptr : tabelas(n.left(ponto));
            if (!linha || !linha->temColuna(campo))
                return std::nullopt;
            const db::Valor &v = linha->valor(campo);
            return std::visit(
                [](const auto &x) -> std::optional<ValorFormula> {
                    using T = std::decay_t<decltype(x)>;
                    if constexpr (std::is_same_v<T, std::monostate>)
                        return ValorFormula{};
                    else if constexpr (std::is_same_v<T, std::int64_t>)
                        return x;
                    else if constexpr (std::is_same_v<T, Decimal>)
                        return x;
                    else if constexpr (std::is_same_v<T, double>)
                        return Decimal::doDouble(x);
                    else if constexpr (std::is_same_v<T, QString>)
                        return x;
                    else if constexpr (std::is_same_v<T, QDate>)
                        return x.toString(QStringLiteral("dd/MM/yyyy"));
                    else if constexpr (std::is_same_v<T, QTime>)
                        return x.toString(QStringLiteral("hh:mm:ss"));
                    else if constexpr (std::is_same_v<T, QDateTime>)
                        return x.toString(QStringLiteral("dd/MM/yyyy hh:mm:ss"));
                    else
                        return std::nullopt; // booleans and binary content are no formula values
                },
                v);
        };
}

} // namespace shell

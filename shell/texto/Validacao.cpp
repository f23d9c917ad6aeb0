#include "shell/texto/Validacao.h"

#include "shell/nucleo/ErroNegocio.h"
#include "shell/nucleo/Mensagens.h"
#include "shell/texto/FormatoNumero.h"
#include "shell/texto/Funcoes.h"

#include <algorithm>
#include <limits>
#include <optional>

namespace shell {

namespace {

const QString kTituloAlerta = QStringLiteral("Alerta");

QString apara(const QString &s)
{
    qsizetype i = 0;
    qsizetype f = s.size();
    while (i < f && s[i].unicode() <= 32)
        ++i;
    while (f > i && s[f - 1].unicode() <= 32)
        --f;
    return s.mid(i, f - i);
}

bool emBranco(const QString &s)
{
    return apara(s).isEmpty();
}

// Characters pos..pos+n-1 counted from 1; nothing past the end.
QString copia(const QString &s, int pos, int n)
{
    return s.mid(pos - 1, n);
}

QString z2(const QString &s)
{
    return FZeroEsquerda(s, 2);
}

// First letter upper-cased, the others lower-cased.
QString capitaliza(const QString &s)
{
    return FMaiusculas(s.left(1)) + FMinusculas(s.mid(1));
}

std::optional<QDate> converteData(const QString &texto)
{
    try {
        return textoParaData(texto);
    } catch (const ErroConversao &) {
        return std::nullopt;
    }
}

QString completaSemFalha(const QString &texto, const QDate &hoje, int anoBase, Recusa &r)
{
    try {
        return FCompletaData(texto, hoje, anoBase, r.avisos);
    } catch (const ErroConversao &) {
        return texto; // the conversion that follows rejects it
    }
}

} // namespace

QString FCompletaData(const QString &texto, const QDate &hoje, int anoBase, std::vector<Aviso> &avisos)
{
    QString suspeita;
    const QString t = FCompletaData(texto, hoje, anoBase, suspeita);
    if (!suspeita.isEmpty())
        avisos.push_back({TipoMensagem::Exclamacao, suspeita, kTituloAlerta});
    return t;
}

QString FCompletaData(const QString &texto, const QDate &hoje, int anoBase, QString &suspeita)
{
    suspeita.clear();
    QString t = texto;
    const QString anoDigitado = apara(copia(t, 7, 4));
    const QString anoAtual = hoje.toString(QStringLiteral("yyyy"));
    if (anoDigitado.isEmpty()) {
        if (emBranco(copia(t, 1, 2)))
            return t;
        if (!emBranco(copia(t, 4, 2))) {
            t = z2(copia(t, 1, 2)) + u'/' + z2(copia(t, 4, 2)) + u'/' + anoAtual;
        } else {
            const QString dia = copia(t, 2, 1) == u"/" ? z2(copia(t, 1, 1)) : z2(copia(t, 1, 2));
            t = dia + u'/' + hoje.toString(QStringLiteral("MM")) + u'/' + anoAtual;
        }
        if (copia(t, 6, 1) != u"/")
            t = copia(t, 1, 5) + u'/' + copia(t, 6, 4);
    }
    if (anoDigitado.size() == 3)
        t = copia(t, 1, 6) + anoAtual.left(1) + copia(t, 7, 3);

    int pivo = 0;
    if (!emBranco(copia(t, 7, 2)))
        pivo = textoParaInteiro(apara(copia(t, 7, 2)));
    if (pivo == 0 && !emBranco(copia(t, 9, 2)))
        pivo = textoParaInteiro(apara(copia(t, 9, 2)));

    // Only the year is closed up: a blank left in the day or month must not pull its digits.
    QString ano = copia(t, 7, 4);
    ano.remove(u' ');
    t = copia(t, 1, 6) + ano;

    const QString finalAno = apara(copia(t, 9, 2));
    if (!finalAno.isEmpty()) {
        if (finalAno.size() == 1)
            suspeita = QStringLiteral("Atenção data suspeita:\r") + t;
        return t;
    }
    if (copia(apara(t), 7, 2).isEmpty())
        return t;
    return copia(t, 1, 6) + (pivo < anoBase ? QStringLiteral("20") : QStringLiteral("19")) +
           z2(copia(t, 7, 2));
}

bool FValidaInteiro(const QString &s)
{
    try {
        textoParaInteiro(s);
        return true;
    } catch (const ErroConversao &) {
        return false;
    }
}

bool FDataValida(const QString &s)
{
    return converteData(s).has_value();
}

ResultadoData validaData(const QString &texto, const QString &nome, const QDate &hoje, int anoBase)
{
    ResultadoData r;
    r.texto = completaSemFalha(texto, hoje, anoBase, r.recusa);
    if (const auto data = converteData(r.texto)) {
        r.texto = data->toString(QStringLiteral("dd/MM/yyyy"));
        return r;
    }
    r.recusa.tipo = TipoMensagem::Exclamacao;
    r.recusa.titulo = kTituloAlerta;
    if (r.texto != DataEmBranco) {
        r.recusa.texto = nome + QStringLiteral(" inválida.  ");
        r.recusa.limpaCampo = true;
    } else {
        r.recusa.texto = nome + QStringLiteral(" não pode ficar em branco.");
    }
    return r;
}

ResultadoPeriodo validaPeriodo(const QString &textoIni, const QString &textoFim, const QString &nomeIni,
                               const QString &nomeFim, const QString &qual, bool /*marca*/, const QDate &hoje,
                               int anoBase)
{
    using Campo = ResultadoPeriodo::Campo;
    ResultadoPeriodo r;
    r.textoIni = completaSemFalha(textoIni, hoje, anoBase, r.recusa);
    r.textoFim = completaSemFalha(textoFim, hoje, anoBase, r.recusa);

    const auto falha = [&](Campo campo, const QString &mensagem, bool limpar) {
        r.foco = campo;
        r.recusa.texto = mensagem;
        r.recusa.tipo = TipoMensagem::Exclamacao;
        r.recusa.titulo = kTituloAlerta;
        r.recusa.limpaCampo = limpar;
    };
    const auto falhaData = [&](Campo campo, const QString &nome, const QString &texto) {
        if (texto != DataEmBranco)
            falha(campo, capitaliza(nome) + QStringLiteral(" inválida."), true);
        else
            falha(campo, capitaliza(nome) + QStringLiteral(" não pode ficar em branco."), false);
    };

    const auto inicio = converteData(r.textoIni);
    if (!inicio) {
        if (qual == u"Ini")
            falhaData(Campo::Inicial, nomeIni, r.textoIni);
        return r;
    }
    const auto fim = converteData(r.textoFim);
    if (!fim) {
        if (qual == u"Fim")
            falhaData(Campo::Final, nomeFim, r.textoFim);
        return r;
    }
    if (*fim < *inicio) {
        if (qual == u"Ini")
            falha(Campo::Inicial,
                  capitaliza(nomeIni) + FMinusculas(QStringLiteral(" não pode ser maior que ") + nomeFim) +
                      u'.',
                  true);
        else if (qual == u"Fim")
            falha(Campo::Final,
                  capitaliza(nomeFim) + FMinusculas(QStringLiteral(" não pode ser menor que ") + nomeIni) +
                      u'.',
                  true);
    }
    return r;
}

Recusa validaMaiorZero(const Decimal &valor, const QString &nome)
{
    if (valor > Decimal(0))
        return {};
    return Recusa::de(nome + QStringLiteral(" não pode ser menor ou igual a zero!"))
        .comTitulo(QStringLiteral("Aviso"));
}

bool FTemCaractereControle(const QString &s)
{
    for (const QChar c : s)
        if (c.category() == QChar::Other_Control)
            return true;
    return false;
}

QString FTextoMemoGravado(const QString &s)
{
    if (!FTemCaractereControle(s))
        return s;
    QString r;
    r.reserve(s.size());
    for (const QChar c : s)
        if (c.category() != QChar::Other_Control || c == u'\r' || c == u'\n')
            r += c;
    return r;
}

QString FRecusaCaractereControle(const QString &s, const QString &campo)
{
    return FTemCaractereControle(s) ? campo + QStringLiteral(" não pode conter caracteres de controle!")
                                    : QString();
}

void exigeSemCaractereControle(const QString &s, const QString &campo)
{
    if (const QString erro = FRecusaCaractereControle(s, campo); !erro.isEmpty())
        throw ErroNegocio(erro);
}

void exigeNomePreenchido(const QString &s, const QString &campo, const QString &mensagemBranco)
{
    if (s.trimmed().isEmpty())
        throw ErroNegocio(mensagemBranco);
    exigeSemCaractereControle(s, campo);
}

CapacidadeNumerica FCapacidadeColuna(int precisao, int casas, int bytes)
{
    casas = std::clamp(casas, 0, Decimal::EscalaMaxima);
    // What the column's storage holds; a declared precision keeps it smaller.
    __int128 maximo = bytes <= 2 ? 32767 : bytes <= 4 ? 2147483647 : std::numeric_limits<std::int64_t>::max();
    if (precisao > 0 && precisao <= 18) {
        __int128 p = 1;
        for (int i = 0; i < precisao; ++i)
            p *= 10;
        maximo = std::min(maximo, p - 1);
    }
    return {Decimal::deEscalado(maximo, casas), casas};
}

QString FRecusaValorForaDoCampo(const Decimal &valor, const CapacidadeNumerica &capacidade,
                                const QString &campo)
{
    const Decimal gravado = valor.arredondado(capacidade.casas);
    if (gravado.abs() <= capacidade.maximo)
        return {};
    // One text for both ends: it is the size that does not fit.
    const QString mascara = capacidade.casas > 0 ? QStringLiteral("#,##0.") + QString(capacidade.casas, u'0')
                                                 : QStringLiteral("#,##0");
    return campo + QStringLiteral(" maior que o campo permite (") +
           formataMascara(mascara, capacidade.maximo) + QStringLiteral(")!");
}

void exigeValorNoCampo(const Decimal &valor, const CapacidadeNumerica &capacidade, const QString &campo)
{
    if (const QString erro = FRecusaValorForaDoCampo(valor, capacidade, campo); !erro.isEmpty())
        throw ErroNegocio(erro);
}

} // namespace shell

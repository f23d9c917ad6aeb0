#include "fiscal/sintegra/Checagens.h"

#include <QRegularExpression>

namespace sintegra {

namespace {

const QString kTracos(120, QLatin1Char('-'));

// A number of the walk: six digits, nothing else (the outputs gatherer stores them so).
bool numeroDeNota(const QString &s, int &valor)
{
    static const QRegularExpression seisDigitos(QStringLiteral("^[0-9]{6}$"));
    if (!seisDigitos.match(s).hasMatch()) {
        return false;
    }
    valor = s.toInt();
    return true;
}

QString seisDigitos(int n)
{
    return QString::number(n).rightJustified(6, QLatin1Char('0'));
}

} // namespace

void PVerificaCFOPEstado(TDMSintegra &dm, const QString &avisarNOPErro, const NotaAtual &nota, QString &cfop)
{
    if (avisarNOPErro == QLatin1String("N")) {
        return;
    }
    const QString inicio =
        QStringLiteral("Nota Fiscal ") + nota.NumNfAtual + QStringLiteral(", Serie ") + nota.SerieAtual;
    const auto troca = [&](QChar de, QChar para, const QString &aviso) {
        if (cfop.startsWith(de)) {
            dm.PAdicionaErro(inicio + aviso);
            cfop = para + cfop.mid(1, 3);
        }
    };
    if (dm.UFEmpresa != nota.UFAtual) {
        const QString aviso =
            QStringLiteral(" com natureza de operação dentro do estado para cliente fora do estado");
        troca(QLatin1Char('1'), QLatin1Char('2'), aviso);
        troca(QLatin1Char('5'), QLatin1Char('6'), aviso);
    } else {
        const QString aviso =
            QStringLiteral(" com natureza de operação fora do estado para cliente dentro do estado");
        troca(QLatin1Char('2'), QLatin1Char('1'), aviso);
        troca(QLatin1Char('6'), QLatin1Char('5'), aviso);
    }
}

void PVerificaSequenciaNotas(TDMSintegra &dm, const std::function<void(const QString &)> &passo)
{
    if (passo) {
        passo(QStringLiteral("Verificando Sequencia das Notas Fiscais"));
    }
    // Index tipo502: Emitente, SerieNf, NumNf, compared as text.
    const Tabela<Registro50> &t = dm.Tipo50;
    std::vector<int> ordem(static_cast<std::size_t>(t.tamanho()));
    for (int i = 0; i < t.tamanho(); ++i) {
        ordem[static_cast<std::size_t>(i)] = i;
    }
    std::stable_sort(ordem.begin(), ordem.end(), [&t](int a, int b) {
        return juntaChave({t[a].emitente, t[a].SerieNf, t[a].numnf}) <
               juntaChave({t[b].emitente, t[b].SerieNf, t[b].numnf});
    });
    const std::size_t fim = ordem.size();
    std::size_t i = 0;
    const auto emitidaPor = [&](std::size_t k) { return t[ordem[k]].emitente == QLatin1String("P"); };
    while (i < fim && !emitidaPor(i)) {
        ++i;
    }
    QString faltantes;
    while (i < fim && emitidaPor(i)) {
        QString atual = t[ordem[i]].numnf;
        const QString serie = t[ordem[i]].SerieNf;
        ++i;
        if (serie == QLatin1String("D")) {
            continue;
        }
        while (i < fim && emitidaPor(i) && t[ordem[i]].SerieNf == serie) {
            const QString numero = t[ordem[i]].numnf;
            if (numero != atual) {
                int anterior = 0;
                int desta = 0;
                // Only six-digit numbers are walked, and only upwards: the walk can never run past a row.
                if (numeroDeNota(atual, anterior) && numeroDeNota(numero, desta)) {
                    for (int esperado = anterior + 1; esperado < desta; ++esperado) {
                        faltantes += seisDigitos(esperado) + QLatin1Char(' ') + serie + QStringLiteral(", ");
                    }
                }
                atual = numero;
            }
            ++i;
        }
    }
    if (faltantes.isEmpty()) {
        return;
    }
    faltantes.chop(2);
    dm.PAdicionaErro(kTracos);
    dm.PAdicionaErro(QString());
    dm.PAdicionaErro(QStringLiteral("As seguintes NFs não foram localizadas no arquivo "));
    dm.PAdicionaErro(QString());
    PListaNotasFaltantes(dm, faltantes);
}

void PListaNotasFaltantes(TDMSintegra &dm, const QString &notasFaltantes)
{
    for (qsizetype p = 0; p < notasFaltantes.size(); p += 120) {
        QString pedaco = notasFaltantes.mid(p, 120);
        qsizetype b = 0;
        while (b < pedaco.size() && pedaco[b] == QLatin1Char(' ')) {
            ++b;
        }
        dm.PAdicionaErro(pedaco.mid(b));
    }
    dm.PAdicionaErro(kTracos);
}

} // namespace sintegra

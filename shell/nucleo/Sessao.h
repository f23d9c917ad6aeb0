#pragma once

#include <QDate>
#include <QString>
#include <QStringList>
#include <QTime>

// Who works, in which branch, on which movement date, with which installation settings: what logic
// needs of the running program. The forms build it from the program-wide state
// (shell::sessaoAtual(), shell/nucleo/Globais.h) and hand it to logic by value; tests build their own.
namespace shell {

struct Sessao
{
    QString CodEmpresaAtual = QStringLiteral("00"); // current branch, 2 characters
    QString UsuarioAtual;                           // logged-in user, trimmed
    QString DataMovAtual;                           // movement date "dd/mm/yyyy"
    QString CodSistema;                             // "PST"
    QString NomeEmpresaPrincipal;                   // EMPRESA.Empresa
    QString NomeFilialAtual;                        // FILIAIS.NomeEmpresa of the current branch
    QString UFFilialAtual;                          // FILIAIS.Estado of the current branch
    QString TituloSistema;                          // third report-header line
    bool UsarIntegracao = false;                    // PARACAD.UsarInteg = "S"
    // Behaviour only some installations have, by name, all off in a standard one; from the
    // [Variantes] section of "Corvane.ini" (Nome=S).
    QStringList VariantesInstalacao;
    QString MascaraContas;
    bool ContasPorFilialAtivo = false;
    QString DiretorioExecutavel; // folder of the executable, with trailing separator
    int AnoBase = 0;             // century pivot of two-digit years
    QString GrupoCombustivelEcf;
    QTime ToleranciaTurno = QTime(0, 0);
    int TipoArredondamentoPosto = 0;
    QString VersaoSistema;

    // Whether this installation has the named variant on.
    bool variante(const QString &nome) const
    {
        return VariantesInstalacao.contains(nome, Qt::CaseInsensitive);
    }
    // The movement date; invalid when it is not a "dd/mm/yyyy" date.
    QDate dataMovimento() const { return QDate::fromString(DataMovAtual, QStringLiteral("dd/MM/yyyy")); }
};

// " CorvanePosto v15.08re": appended to the main window's caption, the session's VersaoSistema.
inline constexpr const char *TextoVersao = " CorvanePosto v15.08re";

} // namespace shell

#include "shell/inicio/NiveisAcesso.h"

namespace shell {

namespace {

std::vector<LinhaNivelAcesso> &tabela()
{
    static std::vector<LinhaNivelAcesso> t;
    return t;
}

// Form names are identifiers: only the ASCII letters change case.
QString maiusculas(const QString &s)
{
    QString r = s;
    for (QChar &c : r)
        if (c >= QLatin1Char('a') && c <= QLatin1Char('z'))
            c = QChar(c.unicode() - 'a' + 'A');
    return r;
}

} // namespace

const std::vector<LinhaNivelAcesso> &TabNiveisAcesso()
{
    return tabela();
}

void PCarregaNiveisAcesso()
{
    tabela().clear();
}

void PEsvaziaNiveisAcesso()
{
    tabela().clear();
}

void PAdicionaNivelAcesso(const QString &form, const QString &nivel)
{
    tabela().push_back(LinhaNivelAcesso{maiusculas(form).left(50), nivel.left(1)});
}

QString FNivelAcessoNome(const QString &nome)
{
    const QString chave = maiusculas(nome).left(50); // as the rows were stored
    for (const LinhaNivelAcesso &l : tabela())
        if (l.FORM == chave)
            return l.NIVEL;
    return QStringLiteral("0");
}

bool FUsuarioAcessoTotal(const QString &usuario)
{
    return usuario == QLatin1String("ADMIN") || usuario == QLatin1String("MESTRE");
}

QString FNivelAcessoForm(const QString &usuario, const QString &nomeForm)
{
    return FUsuarioAcessoTotal(usuario) ? QStringLiteral("3") : FNivelAcessoNome(nomeForm);
}

} // namespace shell

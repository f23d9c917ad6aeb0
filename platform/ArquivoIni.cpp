#include "ArquivoIni.h"

#include <QFile>
#include <QStringDecoder>

#include <algorithm>

#include <sys/stat.h>

namespace platform {

namespace {

bool mesmoNome(const QString &a, const QString &b)
{
    return a.compare(b, Qt::CaseInsensitive) == 0;
}

QString decodifica(const QByteArray &bytes)
{
    QStringDecoder utf8(QStringDecoder::Utf8); // drops a leading byte-order mark
    QString texto = utf8(bytes);
    if (utf8.hasError())
        return QString::fromLatin1(bytes);
    return texto;
}

} // namespace

QString ArquivoIni::recusaSenhas() const
{
    if (!m_legivelPorOutros)
        return {};
    return QStringLiteral("O arquivo %1 guarda senhas e pode ser lido por outros usuários; ele deve ser "
                          "restrito ao seu dono (chmod 600 %1).")
        .arg(m_caminho);
}

ArquivoIni::ArquivoIni(const QString &caminho) : m_caminho(caminho)
{
    QFile arquivo(caminho);
    if (!arquivo.open(QIODevice::ReadOnly))
        return;
    m_existe = true;
    struct stat st;
    m_legivelPorOutros = ::fstat(arquivo.handle(), &st) == 0 && (st.st_mode & (S_IRGRP | S_IROTH)) != 0;
    const QString texto = decodifica(arquivo.readAll());

    Secao *atual = nullptr; // lines before the first section belong to none
    for (QStringView linha : QStringView(texto).tokenize(QLatin1Char('\n'))) {
        linha = linha.trimmed();
        if (linha.isEmpty() || linha.startsWith(QLatin1Char(';')))
            continue;
        if (linha.startsWith(QLatin1Char('['))) {
            const qsizetype fim = linha.lastIndexOf(QLatin1Char(']'));
            if (fim < 0)
                continue;
            const QString nome = linha.mid(1, fim - 1).trimmed().toString();
            // A second occurrence of a section is not read.
            atual = nullptr;
            if (secao(nome) == nullptr) {
                m_secoes.push_back(Secao{nome, {}});
                atual = &m_secoes.back();
            }
            continue;
        }
        if (atual == nullptr)
            continue;
        const qsizetype igual = linha.indexOf(QLatin1Char('='));
        const QString chave = (igual < 0 ? linha : linha.left(igual)).trimmed().toString();
        if (chave.isEmpty())
            continue;
        const QString valor = igual < 0 ? QString() : linha.mid(igual + 1).trimmed().toString();
        const bool jaExiste = std::any_of(atual->entradas.begin(), atual->entradas.end(),
                                          [&](const Entrada &e) { return mesmoNome(e.chave, chave); });
        if (!jaExiste)
            atual->entradas.push_back(Entrada{chave, valor});
    }
}

const ArquivoIni::Secao *ArquivoIni::secao(const QString &nome) const
{
    for (const Secao &s : m_secoes)
        if (mesmoNome(s.nome, nome))
            return &s;
    return nullptr;
}

QString ArquivoIni::valor(const QString &secao, const QString &chave, const QString &padrao) const
{
    if (const Secao *s = this->secao(secao))
        for (const Entrada &e : s->entradas)
            if (mesmoNome(e.chave, chave))
                return e.valor;
    return padrao;
}

QStringList ArquivoIni::secoes() const
{
    QStringList nomes;
    for (const Secao &s : m_secoes)
        nomes << s.nome;
    return nomes;
}

QStringList ArquivoIni::chaves(const QString &secao) const
{
    QStringList nomes;
    if (const Secao *s = this->secao(secao))
        for (const Entrada &e : s->entradas)
            nomes << e.chave;
    return nomes;
}

} // namespace platform

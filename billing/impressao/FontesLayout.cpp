#include "billing/impressao/FontesLayout.h"

#include "billing/impressao/CamposLayout.h"
#include "shell/nucleo/ErroNegocio.h"
#include "shell/texto/Funcoes.h"

#include <memory>

namespace faturamento {

const db::Linha *FonteDados::atual() const
{
    if (m_atual < 0 || m_atual >= int(m_linhas.size()))
        return nullptr;
    return &m_linhas[std::size_t(m_atual)];
}

bool FonteDados::localiza(const QString &campo, const QString &valor)
{
    const QString procurado = valor.trimmed();
    for (int i = 0; i < int(m_linhas.size()); ++i) {
        const db::Linha &l = m_linhas[std::size_t(i)];
        if (l.temColuna(campo) && FTextoValor(l.valor(campo)).trimmed() == procurado) {
            m_atual = i;
            return true;
        }
    }
    return false;
}

bool FonteDados::temColuna(const QString &campo) const
{
    return !m_linhas.empty() && m_linhas.front().temColuna(campo);
}

void FontesLayout::define(const QString &nome, FonteDados *fonte)
{
    m_fontes[nome.trimmed().toUpper()] = fonte;
}

FonteDados *FontesLayout::fonte(const QString &nome) const
{
    const auto i = m_fontes.find(nome.trimmed().toUpper());
    return i == m_fontes.end() ? nullptr : i->second;
}

QString FTextoValor(const db::Valor &v)
{
    if (const auto *d = std::get_if<Decimal>(&v))
        return d->texto().replace(QLatin1Char('.'), QLatin1Char(','));
    if (const auto *d = std::get_if<double>(&v))
        return Decimal::doDouble(*d).texto().replace(QLatin1Char('.'), QLatin1Char(','));
    return db::paraTexto(v);
}

Decimal FNumeroValor(const db::Valor &v)
{
    if (const auto *s = std::get_if<QString>(&v))
        return FNumeroDoTexto(*s).value_or(Decimal());
    try {
        return db::paraDecimal(v);
    } catch (const std::exception &) {
        return Decimal();
    }
}

const db::Valor &FValorCampo(const db::Linha &linha, const QString &campo, const QString &tabela)
{
    if (!linha.temColuna(campo))
        throw shell::ErroNegocio(QStringLiteral("Campo \"%1\" não encontrado na tabela %2.")
                                     .arg(campo.trimmed(), tabela.trimmed()));
    return linha.valor(campo);
}

QString FTextoColuna(const db::Linha &linha, QStringView coluna)
{
    return linha.temColuna(coluna) ? FTextoValor(linha.valor(coluna)) : QString();
}

Decimal FNumeroColuna(const db::Linha &linha, QStringView coluna)
{
    return linha.temColuna(coluna) ? FNumeroValor(linha.valor(coluna)) : Decimal();
}

db::Linha FLinhaDe(const std::vector<std::pair<QString, db::Valor>> &valores)
{
    QStringList nomes;
    std::vector<db::Valor> v;
    for (const auto &[n, x] : valores) {
        nomes << n.toUpper();
        v.push_back(x);
    }
    return db::Linha(std::make_shared<const db::Colunas>(nomes), std::move(v));
}

bool FTabelaLayoutValida(const QString &tabela)
{
    static const QStringList validas = {QStringLiteral("TABULANF"),  QStringLiteral("TABULANFEMP"),
                                        QStringLiteral("TABULANFD"), QStringLiteral("TABULASERVICO"),
                                        QStringLiteral("TABULAPD"),  QStringLiteral("TABULADP")};
    return validas.contains(tabela);
}

std::vector<cadastros::LinhaLayout> FLeLayout(db::Conexao &conexao, const QString &tabela,
                                              const QString &codEmpresa, const QString &serie)
{
    if (!FTabelaLayoutValida(tabela))
        throw shell::ErroNegocio(QStringLiteral("Tabulação %1 desconhecida.").arg(tabela));
    const bool porFilial = tabela == QLatin1String("TABULANFEMP");
    QString sql = QStringLiteral("SELECT * FROM %1").arg(tabela);
    std::vector<std::pair<QString, db::Valor>> p;
    if (porFilial) {
        sql += QStringLiteral(" WHERE CODEMPRESA = :PCODEMPRESA");
        p.push_back({QStringLiteral("PCODEMPRESA"), codEmpresa});
        if (!serie.isEmpty()) {
            sql += QStringLiteral(" AND SERIE = :PSERIE");
            p.push_back({QStringLiteral("PSERIE"), serie});
        }
        sql += QStringLiteral(" ORDER BY CODEMPRESA, SERIE, POSICAO");
    } else {
        sql += QStringLiteral(" ORDER BY POSICAO");
    }
    std::vector<cadastros::LinhaLayout> linhas;
    for (const db::Linha &x : conexao.consultarComPresentes(sql, p))
        linhas.push_back(cadastros::FLinhaLayoutDe(x));
    return linhas;
}

const cadastros::LinhaLayout *FLinhaLayout(const std::vector<cadastros::LinhaLayout> &layout,
                                           const QString &nome)
{
    for (const cadastros::LinhaLayout &l : layout)
        if (l.nome == nome)
            return &l;
    return nullptr;
}

bool FMarcada(const QString &s)
{
    return s.trimmed() == QLatin1String("S");
}

} // namespace faturamento

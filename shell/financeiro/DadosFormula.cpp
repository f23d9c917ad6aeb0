#include "shell/financeiro/DadosFormula.h"

#include "shell/db/Erros.h"

namespace shell {

DadosFormula::DadosFormula(RegistroFormula registro) : m_registro(std::move(registro)) {}

QString DadosFormula::chave(const QString &nome) const
{
    return m_registro.semPrefixo ? nome.trimmed().toUpper().remove(QStringLiteral("TAB_")) : nome.toUpper();
}

bool DadosFormula::registrado(const QString &chave) const
{
    return m_registro.nomes.contains(chave) || m_registro.soContas.contains(chave);
}

void DadosFormula::define(const QString &nome, const db::Resultado &linhas)
{
    if (linhas.vazio()) {
        if (!registrado(chave(nome)))
            throw db::ErroUso(m_registro.erroForaRegistro + nome);
        remove(nome);
        return;
    }
    defineLinha(nome, linhas.primeira());
}

void DadosFormula::defineLinha(const QString &nome, const db::Linha &linha)
{
    const QString n = chave(nome);
    if (!registrado(n))
        throw db::ErroUso(m_registro.erroForaRegistro + nome);
    m_linhas.insert_or_assign(n, linha);
}

void DadosFormula::remove(const QString &nome)
{
    m_linhas.erase(chave(nome));
}

const db::Linha *DadosFormula::linha(const QString &nome) const
{
    const QString n = chave(nome);
    if (!m_registro.nomes.contains(n))
        return nullptr;
    const auto it = m_linhas.find(n);
    return it == m_linhas.end() ? nullptr : &it->second;
}

IdentificadorFormula DadosFormula::identificador() const
{
    return identificadorTabelas([this](const QString &tabela) { return linha(tabela); });
}

CampoDoForm DadosFormula::campoDoForm() const
{
    return [this](const QString &tabela, const QString &campo) -> std::optional<db::Valor> {
        const auto it = m_linhas.find(chave(tabela));
        const QString f = campo.trimmed();
        if (it == m_linhas.end() || f.isEmpty() || !it->second.temColuna(f))
            return std::nullopt;
        return it->second.valor(f);
    };
}

} // namespace shell

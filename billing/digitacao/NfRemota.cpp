#include "NfRemota.h"

#include "platform/ArquivoIni.h"
#include "shell/nucleo/ErroNegocio.h"
#include "shell/texto/Senhas.h"

#include <QDir>

namespace faturamento {

std::optional<ConfigNfRemota> FLeConfigNfRemota(const QString &pastaPrograma)
{
    const platform::ArquivoIni ini(QDir(pastaPrograma).filePath(QStringLiteral("caminho.ini")));
    if (!ini.existe())
        return std::nullopt;
    const QString secao = QStringLiteral("DATABASENF");
    ConfigNfRemota c;
    c.caminho = ini.valor(secao, QStringLiteral("CAMINHO")).trimmed();
    if (c.caminho.isEmpty())
        return std::nullopt;
    c.usuario = ini.valor(secao, QStringLiteral("USUARIO")).trimmed();
    c.completa = ini.valor(secao, kVarianteNFRemotaCompleta).trimmed().toUpper() == QLatin1String("S");
    const QString senha = ini.valor(secao, QStringLiteral("SENHA")).trimmed();
    if (!senha.isEmpty()) {
        if (const QString recusa = ini.recusaSenhas(); !recusa.isEmpty())
            throw shell::ErroNegocio(recusa);
        c.senha = shell::FDesembaralhaIni(senha);
    }
    return c;
}

NfRemotaConectada PChecaConexoesEspeciais(const QString &pastaPrograma)
{
    const std::optional<ConfigNfRemota> c = FLeConfigNfRemota(pastaPrograma);
    if (!c)
        return {};
    db::Conexao::Parametros p;
    p.banco = c->caminho;
    p.usuario = c->usuario;
    p.senha = c->senha;
    auto conexao = std::make_unique<db::Conexao>();
    conexao->conectar(p);
    return {std::move(conexao), c->completa};
}

} // namespace faturamento

#pragma once

#include <QString>
#include <QStringList>

namespace db {
class Conexao;
}

namespace nfe {

// Where the electronic documents' files are. The package installs the schema files and the signer
// programs read-only; only the data folder is written.
struct PastasNFe
{
    QString dados;     // writable: "Temp" and "nfse_xsd" are made here
    QString esquemas;  // the schema files the package installs
    QString programas; // the signer programs, each with "<program>.versao" holding its version
    static PastasNFe padrao();
};

// The schema files of the branch's city (PARANFSE.PREFEITURA: 1 São Paulo, 2 Rio de Janeiro,
// 3 Campinas; any other only the two every city uses).
QStringList FArquivosXsdPrefeitura(int prefeitura);
// Those of them the city's documents go without: copied when the package has them, never refused.
QStringList FArquivosXsdDispensaveis(int prefeitura);

class TAtualizarNFe
{
public:
    TAtualizarNFe(db::Conexao &conexao, QString codEmpresa, PastasNFe pastas = PastasNFe::padrao());

    // Makes "Temp" and "nfse_xsd" in the data folder, copies there the city's schema files that are
    // missing (a dispensable one the package lacks is left out), and checks that each signer program
    // VERSAOEXEKVZ names is installed in the version it demands. Throws shell::ErroNegocio: "Falha ao
    // copiar %s para o diretório." (the file),
    // "Efetue a atualização da base de dados." (a version the installed program does not have).
    void PAtualizaArquivos();

private:
    db::Conexao &m_conexao;
    QString m_codEmpresa;
    PastasNFe m_pastas;
};

// A fresh folder of one run under Pasta, mode 0700, so that no other user reads its work files.
QString FCriaPastaTrabalhoNFe(const QString &pasta);
// Pasta/Prefixo + Numero + Sufixo ("XML_NFE", "00001234", ".XML"); a number that is not digits only
// is refused (shell::ErroNegocio) before it can reach a path.
QString FArquivoDoNumeroNFe(const QString &pasta, const QString &prefixo, const QString &numero,
                            const QString &sufixo);

} // namespace nfe

#pragma once

#include "nfe/comum/ExecutaAssinador.h"
#include "nfe/servicos/AtualizarNFe.h"
#include "shell/db/Conexao.h"

#include <QString>
#include <QStringList>

#include <memory>

// The helpers every part of the NFS-e road calls: one-value reads, generator numbers, files and folders
// of the signer's work, the signer's failure marker, answer texts and the progress window.
namespace nfse {

// The first row's Campo of Tabela (where CampoChave = ValorChave when a key field is given), empty without
// a row. The table must be one of the NFS-e road's and the fields columns of it: no other name reaches the
// statement, and the key value is bound.
QString FRetornaValorCampo(db::Conexao &conexao, const QString &tabela, const QString &campo,
                           const QString &valorChave = {}, const QString &campoChave = {});
// The whole file as UTF-8 text; PSalvaArquivo writes it back byte for byte (the XML files pass
// through both unchanged). A file that cannot be read or written throws ErroNegocio.
QString FCarregaArquivo(const QString &arquivo);
void PSalvaArquivo(const QString &arquivo, const QString &texto);
// Deletes the file when it exists.
void PApagaArquivo(const QString &arquivo);
// Deletes its files when the step ends, whatever the outcome.
struct ApagaArquivosNFSe
{
    QStringList arquivos;
    ~ApagaArquivosNFSe()
    {
        for (const QString &a : arquivos)
            PApagaArquivo(a);
    }
};
// PARANFSE.Coluna of the branch, trimmed; empty without a row. Coluna is a name of the code's, never input.
QString FParametroNFSe(db::Conexao &conexao, const QString &codEmpresa, const char *coluna);
// The signer reports its failures as "Erro Simplificado:" and the reason: the signers' one check.
using nfe::PVerificaErroAssinador;
// PARANFSE.PREFEITURA of the branch: 0 "BH", 1 "SP", 2 "RJ", 3 "Campinas"; empty for any other value.
QString FCidadeNFSe(db::Conexao &conexao, const QString &codEmpresa);
// The trimmed text between the first Inicio and the first Fim after it; empty when either is missing.
QString FExtraiValor(const QString &inicio, const QString &fim, const QString &texto);

// Where the signer's work goes: the data folder the deployment writes (nfe::PastasNFe), with the ini
// file there, the schema folder "nfse_xsd" and the signer program among the installed ones.
QString FDiretorioExecutavel(); // with the trailing separator
QString FArquivoIniNFSe();
QString FDiretorioXSDNFSe(); // without the trailing separator
QString FExecutavelAssinadorNFSe();
// The folders of the electronic documents the NFS-e road uses: nfe::PastasNFe::padrao() unless set
// (tests, an installation that keeps them elsewhere); an empty set goes back to the default.
nfe::PastasNFe FPastasNFSe();
void definePastasNFSe(const nfe::PastasNFe &pastas);

// The progress window of the NFS-e road, shown by the program's screens; without one every call
// does nothing.
class IProgressoNFSe
{
public:
    virtual ~IProgressoNFSe() = default;
    virtual void mostra() = 0;
    virtual void fecha() = 0;
    virtual void inicia(int maximo) = 0;
    virtual void mensagem(const QString &texto) = 0;
    virtual void avanca() = 0;
};
// Installed once by the program (nullptr: none).
void instalaProgressoNFSe(IProgressoNFSe *progresso);
void PMostraProgresso();
void PFechaProgresso();
void PIniciaProgressoNFSe(int maximo);
void PMensagemProgresso(const QString &texto);
void PAvancaProgressoNFSe();
// Closes the progress window when the step ends (unless told not to).
struct FechaProgressoNFSe
{
    bool fecha = true;
    ~FechaProgressoNFSe()
    {
        if (fecha)
            PFechaProgresso();
    }
};

} // namespace nfse
